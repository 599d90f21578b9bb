#pragma once

#include <map>
#include <memory>
#include <set>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {

// Turns the frame's touches (the mouse is finger 0) into UI events: raycasts through the
// UI system and sends pointer down, up, click, begin drag, drag, end drag and scroll to
// the first object up the hit's parent chain that handles them; keeps the selection and
// sends it submit (Return) and a per-frame update. Runs in the loop's Tick phase before
// the components update.
//
// A click needs the release over the object that took the press, with no drag begun in
// between. While off (input blocked) nothing is sent; switching off cancels the current
// presses (pointer up and end drag, never a click), and a touch that was down while off
// is ignored until it ends.
//
// Pointers are the Input touches only: the mouse takes part while Input's mouse-as-touch
// is on (the desktop default). Controls and scroll views subscribe the system when they
// are enabled; a screen of plain handlers should call Current() once at start.
class EventSystem {
public:
    static constexpr int TickOrder = -50;
    static constexpr float DefaultDragThreshold = 10.f;

    // The event system; subscribes it to the loop when it is not (again after a reset).
    static EventSystem& Current();

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Pixels a pointer must move from its press before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0.f ? 0.f : pixels; }

    std::shared_ptr<Engine::Scene::GameObject> CurrentSelectedGameObject() const;
    // Deselects the old selection and selects the new one (null clears). A change made
    // from a select or deselect handler is ignored.
    void SetSelectedGameObject(const std::shared_ptr<Engine::Scene::GameObject>& selected);

    // Whether the pointer (finger id; 0 is also the mouse) is over a UI raycast target.
    bool IsPointerOverGameObject(int pointerId = 0);
    // The state of a pointer that is down; null when none.
    const PointerEventData* PointerData(int pointerId) const;

    // Processes this frame's input (the loop calls it).
    void Process();
    void EnsureSubscribed();
    // Forgets pointers and selection, and turns the system on (tests start clean; not
    // from inside a handler).
    void Reset();

private:
    void Press(PointerEventData& data, Engine::Scene::Vec2 position);
    void Move(PointerEventData& data, Engine::Scene::Vec2 position);
    // Takes the pointer out of the table first: handlers may switch the system off.
    void Release(PointerEventData data);
    // Ends a press without a click.
    void Cancel(PointerEventData& data);
    void CancelAll();
    void ProcessScroll();
    void ProcessSelection();
    RaycastResult RaycastAt(Engine::Scene::Vec2 position);

    bool _enabled = true;
    float _dragThreshold = DefaultDragThreshold;
    std::map<int, PointerEventData> _pointers;
    // Touches to ignore until they end (down while off, or canceled).
    std::set<int> _ignored;
    // Weak: a selection does not keep its object (or its unloaded scene) alive.
    std::weak_ptr<Engine::Scene::GameObject> _selected;
    bool _selecting = false;
    bool _processing = false;
    Engine::Runtime::Subscription _subscription;
};

}  // namespace Engine::UI
