#pragma once

#include <memory>

#include "Core/UISolution/WindowFrame.h"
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
class WidgetWindow : public WindowFrame {
public:
    static constexpr const char* WIDGET_WIN_CLASS = "widget-window";

    explicit WidgetWindow(Engine::UI::Elements::UIDocument& document);
    explicit WidgetWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    ~WidgetWindow() override;

    Engine::UI::Elements::VisualElement& Root() const { return *RootElement(); }
    Engine::UI::Elements::VisualElement& WindowRoot() const { return *FrameElement(); }
    WidgetWindowManipulator& Manipulator() const { return *_manipulator; }

private:
    std::shared_ptr<WidgetWindowManipulator> _manipulator;
};

template <class TModel>
class WidgetWindowOf : public WindowWithModel<WidgetWindow, TModel> {
public:
    using WindowWithModel<WidgetWindow, TModel>::WindowWithModel;
};

}  // namespace Core::UISolution
