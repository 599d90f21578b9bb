#pragma once

#include <memory>
#include <string>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Controls.h"

namespace Core::UISolution {

// What the kit's windows share: a frame of header (title and close button), body and footer,
// and showing by adding one element to the root as its last child and hiding by taking it
// away again, with a hook before and after each.
class WindowFrame {
public:
    static constexpr const char* HEADER_ID = "header";
    static constexpr const char* BODY_ID = "body";
    static constexpr const char* FOOTER_ID = "footer";

    virtual ~WindowFrame();
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    void SetTitle(const std::string& title) { _titleLabel->SetText(title); }
    void Show();
    void Hide();
    bool IsVisible() const { return _isVisible; }
    // The close button: hides, then raises OnCloseHandler.
    virtual void CloseClicked();

    Engine::UI::Elements::VisualElement& Header() const { return *_header; }
    Engine::UI::Elements::VisualElement& Body() const { return *_body; }
    Engine::UI::Elements::VisualElement& Footer() const { return *_footer; }
    // Raised after the close button has hidden the window.
    Engine::Runtime::Signal<>& OnCloseHandler() { return _onClose; }

protected:
    WindowFrame(std::shared_ptr<Engine::UI::Elements::VisualElement> root, const char* frameClass);
    // What Show adds to the root: the frame unless a window wraps it.
    void SetShownElement(std::shared_ptr<Engine::UI::Elements::VisualElement> element) {
        _shown = std::move(element);
    }
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& RootElement() const { return _root; }
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& FrameElement() const { return _windowRoot; }

    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _windowRoot;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _shown;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _header, _body, _footer;
    bool _isVisible = false;
    std::shared_ptr<Engine::UI::Elements::Label> _titleLabel;
    Engine::Runtime::Signal<> _onClose;
    // Cleared when the window goes: a click already under way then reaches nothing.
    std::shared_ptr<WindowFrame*> _self;
};

// A kit window shown with a model; the model stays until the next Show replaces it.
template <class TWindow, class TModel>
class WindowWithModel : public TWindow {
public:
    using TWindow::Show;
    using TWindow::TWindow;
    void Show(std::shared_ptr<TModel> model) {
        _model = std::move(model);
        Show();
    }
    const std::shared_ptr<TModel>& Model() const { return _model; }

private:
    std::shared_ptr<TModel> _model;
};

}  // namespace Core::UISolution
