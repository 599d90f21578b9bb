#pragma once

#include <memory>
#include <string>

#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Controls.h"

namespace Engine::UI::Elements {
class UIDocument;
}

namespace Core::UISolution {

// A dialog with a header (title and close button), a body and a footer, shown above
// everything its root already holds by appending its container as the root's last child.
// It neither sizes nor places itself, nor blocks input: the style sheet's rule for the
// container decides whether it covers what lies beneath.
class ModalWindow {
public:
    static constexpr const char* CONTAINER_CLASS = "modal-window-root-container";
    static constexpr const char* MODAL_WIN_CLASS = "modal-window";
    static constexpr const char* HEADER_ID = "header";
    static constexpr const char* BODY_ID = "body";
    static constexpr const char* FOOTER_ID = "footer";

    explicit ModalWindow(Engine::UI::Elements::UIDocument& document);
    explicit ModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    virtual ~ModalWindow();
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;

    void SetTitle(const std::string& title) { _titleLabel->SetText(title); }
    void Show();
    void Hide();
    bool IsVisible() const { return _isVisible; }

    Engine::UI::Elements::VisualElement& Header() const { return *_header; }
    Engine::UI::Elements::VisualElement& Body() const { return *_body; }
    Engine::UI::Elements::VisualElement& Footer() const { return *_footer; }
    // Raised after the close button has hidden the window.
    Engine::Runtime::Signal<>& OnCloseHandler() { return _onClose; }
    // The outer container and the frame, for tests and layout checks.
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& Container() const { return _container; }
    const std::shared_ptr<Engine::UI::Elements::VisualElement>& Frame() const { return _windowRoot; }

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}
    // The close button: hides, then raises OnCloseHandler.
    virtual void CloseClicked();

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _container;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _windowRoot;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _header, _body, _footer;
    bool _isVisible = false;
    std::shared_ptr<Engine::UI::Elements::Label> _titleLabel;
    Engine::Runtime::Signal<> _onClose;
    // Cleared when the window goes: a click already under way then reaches nothing.
    std::shared_ptr<ModalWindow*> _self;
};

// A modal window shown with a model; the model stays until the next Show replaces it.
template <class TModel>
class ModalWindowOf : public ModalWindow {
public:
    using ModalWindow::ModalWindow;
    using ModalWindow::Show;
    void Show(std::shared_ptr<TModel> model) {
        _model = std::move(model);
        Show();
    }
    const std::shared_ptr<TModel>& Model() const { return _model; }

private:
    std::shared_ptr<TModel> _model;
};

}  // namespace Core::UISolution
