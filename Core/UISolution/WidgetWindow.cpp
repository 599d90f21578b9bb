/*
 * Lets a floating window be dragged by its header. The window hangs a manipulator on the header,
 * and pointer down, move and up then form one drag that writes the frame's translation.
 */
#include "Core/UISolution/WidgetWindow.h"

#include "Core/UISolution/Placement.h"
#include "Engine/UI/Elements/UIDocument.h"

namespace Core::UISolution {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using namespace Engine::UI::Elements;

VisualElement& WidgetWindowManipulator::WidgetRoot() const {
    return _widget->WindowRoot();
}

void WidgetWindowManipulator::SetToPosition(Vec3 position) {
    auto& frame = WidgetRoot();
    Vec2 clamped = ClampInto(_widget->Root(), frame, {position.x, position.y});
    frame.Style().translate = clamped;
}

void WidgetWindowManipulator::RegisterCallbacksOnTarget() {
    auto* target = Target();
    _down = target->RegisterCallback<PointerDownEvent>([this](PointerDownEvent& e) {
        // The drag starts from the resolved translation, where the frame now stands.
        Vec2 at = WidgetRoot().Resolved().translate;
        _widgetStartPosition = {at.x, at.y, _widgetStartPosition.z};
        _pointerStartPosition = {e.position.x, e.position.y, 0.f};
        Target()->CapturePointer(e.pointerId);
        _enabled = true;
    });
    _move = target->RegisterCallback<PointerMoveEvent>([this](PointerMoveEvent& e) {
        if (!_enabled || !Target()->HasPointerCapture(e.pointerId)) return;
        // Each move is measured from the drag's start, not from the previous move, so clamping at
        // an edge adds no drift. A frame at (40, 30) pressed at (100, 50) and moved to (130, 45)
        // asks for (70, 25).
        SetToPosition({_widgetStartPosition.x + e.position.x - _pointerStartPosition.x,
                       _widgetStartPosition.y + e.position.y - _pointerStartPosition.y,
                       _widgetStartPosition.z});
    });
    _up = target->RegisterCallback<PointerUpEvent>([this](PointerUpEvent& e) {
        if (!_enabled || !Target()->HasPointerCapture(e.pointerId)) return;
        Target()->ReleasePointer(e.pointerId);
        _enabled = false;
    });
}

void WidgetWindowManipulator::UnregisterCallbacksFromTarget() {
    for (auto id : {_down, _move, _up}) Target()->UnregisterCallback(id);
}

WidgetWindow::WidgetWindow(UIDocument& document) : WidgetWindow(document.GetPanel().Root()) {}

WidgetWindow::WidgetWindow(std::shared_ptr<VisualElement> root)
    : WindowFrame(std::move(root), WIDGET_WIN_CLASS) {
    _manipulator = std::make_shared<WidgetWindowManipulator>(*this);
    Header().AddManipulator(_manipulator);
}

WidgetWindow::~WidgetWindow() {
    // The manipulator keeps a plain pointer to this window, so it leaves the header here, before
    // the base class and its elements go.
    Header().RemoveManipulator(_manipulator);
}

}  // namespace Core::UISolution
