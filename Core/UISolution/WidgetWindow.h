#pragma once

#include <memory>
#include <string>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Elements/Controls.h"

namespace Engine::UI::Elements {
class UIDocument;
}

namespace Core::UISolution {

class WidgetWindow;

// The base of every model a widget window is shown with.
class WidgetModel {
public:
    virtual ~WidgetModel() = default;
};

// Drags a widget window by its header: the frame's translation follows the captured
// pointer, kept inside the root.
class WidgetWindowManipulator : public Engine::UI::Elements::Manipulator {
public:
    explicit WidgetWindowManipulator(WidgetWindow& widget) : _widget(&widget) {}
    // Moves the frame there, kept inside the root; z stays that of the last drag start.
    void SetToPosition(Engine::Scene::Vec3 position);
    Engine::UI::Elements::VisualElement& WidgetRoot() const;
    bool Dragging() const { return _enabled; }

protected:
    void RegisterCallbacksOnTarget() override;
    void UnregisterCallbacksFromTarget() override;

private:
    friend class WidgetWindow;
    WidgetWindow* _widget;
    bool _enabled = false;
    Engine::Scene::Vec3 _widgetStartPosition;
    Engine::Scene::Vec3 _pointerStartPosition;
    Engine::UI::Elements::VisualElement::CallbackId _down = 0, _move = 0, _up = 0;
};

// A small floating window beside the work: header (title, close button), body and footer.
// Only its frame joins the root, so the rest of the panel stays reachable; it is moved by
// its translation, and a hidden window comes back where it was.
class WidgetWindow {
public:
    static constexpr const char* WIDGET_WIN_CLASS = "widget-window";
    static constexpr const char* HEADER_ID = "header";
    static constexpr const char* BODY_ID = "body";
    static constexpr const char* FOOTER_ID = "footer";

    explicit WidgetWindow(Engine::UI::Elements::UIDocument& document);
    explicit WidgetWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    virtual ~WidgetWindow();
    WidgetWindow(const WidgetWindow&) = delete;
    WidgetWindow& operator=(const WidgetWindow&) = delete;

    void SetTitle(const std::string& title) { _titleLabel->SetText(title); }
    void Show();
    void Hide();
    bool IsVisible() const { return _isVisible; }
    // The close button's action: hides, then raises OnCloseHandler.
    void CloseClicked();

    Engine::UI::Elements::VisualElement& Root() const { return *_root; }
    Engine::UI::Elements::VisualElement& WindowRoot() const { return *_windowRoot; }
    Engine::UI::Elements::VisualElement& Header() const { return *_header; }
    Engine::UI::Elements::VisualElement& Body() const { return *_body; }
    Engine::UI::Elements::VisualElement& Footer() const { return *_footer; }
    WidgetWindowManipulator& Manipulator() const { return *_manipulator; }
    Engine::Runtime::Signal<>& OnCloseHandler() { return _onClose; }

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}

private:
    std::shared_ptr<Engine::UI::Elements::VisualElement> _root;
    std::shared_ptr<WidgetWindowManipulator> _manipulator;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _windowRoot;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _header, _body, _footer;
    bool _isVisible = false;
    std::shared_ptr<Engine::UI::Elements::Label> _titleLabel;
    Engine::Runtime::Signal<> _onClose;
    std::shared_ptr<WidgetWindow*> _self;
};

template <class TModel>
class WidgetWindowOf : public WidgetWindow {
public:
    using WidgetWindow::Show;
    using WidgetWindow::WidgetWindow;
    void Show(std::shared_ptr<TModel> model) {
        _model = std::move(model);
        Show();
    }
    const std::shared_ptr<TModel>& Model() const { return _model; }

private:
    std::shared_ptr<TModel> _model;
};

}  // namespace Core::UISolution
