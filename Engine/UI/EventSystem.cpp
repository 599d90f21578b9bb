/*
 * Process copies the frame's touches and takes each through Press, Move, and Release or Cancel by
 * its phase, then serves the wheel and last the selection. _pointers holds the presses that are
 * down; _ignored holds fingers to skip until they end or begin anew. A handler may switch the
 * system off at any point, so _enabled is tested again between steps. During the touch loop
 * _processing holds back CancelAll, because emptying _pointers there would destroy the entry a
 * running handler still refers to.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/EventSystemInterfaces.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

using Engine::Input::TouchPhase;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

namespace {

// Restores a flag however the scope is left (handlers may throw through it).
class FlagScope {
public:
    // Keeps the earlier value instead of assuming false, so a nested scope on the same flag does
    // not clear it for the outer one.
    explicit FlagScope(bool& flag) : _flag(flag), _previous(flag) { _flag = true; }
    ~FlagScope() { _flag = _previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
    bool _previous;
};

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    // Runs on every access, so the system comes back by itself once its loop subscription has
    // lapsed.
    system.EnsureSubscribed();
    return system;
}

void EventSystem::EnsureSubscribed() {
    if (_subscription.Active()) return;
    _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::Tick, [this] { Process(); }, TickOrder);
}

// Drops the presses without telling their handlers: no pointer up or end drag is sent, unlike
// CancelAll. The loop subscription is left alone.
void EventSystem::Reset() {
    _pointers.clear();
    _ignored.clear();
    _selected.reset();
    _selecting = false;
    _enabled = true;
    _dragThreshold = DefaultDragThreshold;
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // While processing, the loop in Process cancels once the current handler returns.
    if (!enabled && !_processing) CancelAll();
}

std::shared_ptr<GameObject> EventSystem::CurrentSelectedGameObject() const {
    // The weak pointer may still lock while the object no longer counts as alive, so both are
    // checked and either case reads as no selection.
    auto selected = _selected.lock();
    return Engine::Scene::IsAlive(selected) ? selected : nullptr;
}

void EventSystem::SetSelectedGameObject(const std::shared_ptr<GameObject>& selected) {
    if (_selecting) return;
    auto current = CurrentSelectedGameObject();
    if (selected == current) return;
    FlagScope scope(_selecting);
    // Stored before the handlers run, so a deselect handler that asks for the selection already
    // gets the new object. Deselect goes out before select.
    _selected = selected;
    ExecuteEvents::Execute<IDeselectHandler>(current, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

// The result points into the pointer table, so it must not be kept past the pointer's release or
// cancel, when the entry is erased.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // A pointer that is down answers from its last raycast, without a new one. Otherwise only id 0
    // can be answered, by a raycast at the mouse position; other fingers have no position to test.
    if (auto it = _pointers.find(pointerId); it != _pointers.end())
        return Engine::Scene::IsAlive(it->second.pointerCurrentRaycast.gameObject);
    if (pointerId != 0) return false;
    auto mouse = Engine::Input::Input::Instance().MousePosition();
    return RaycastAt({mouse.x, mouse.y}).IsValid();
}

RaycastResult EventSystem::RaycastAt(Vec2 position) {
    return UISystem::Instance().Raycast(position);
}

void EventSystem::Process() {
    auto& input = Engine::Input::Input::Instance();
    // Copied: handlers may feed the input (scripted runs do).
    const std::vector<Engine::Input::Touch> touches = input.Touches();
    std::vector<int> present;
    present.reserve(touches.size());
    for (const auto& touch : touches) present.push_back(touch.fingerId);
    auto isPresent = [&](int id) { return std::find(present.begin(), present.end(), id) != present.end(); };
    // Finger ids come back for later touches, so an id is forgotten once its touch has left the
    // frame.
    std::erase_if(_ignored, [&](int id) { return !isPresent(id); });

    {
        FlagScope scope(_processing);
        for (const auto& touch : touches) {
            if (!_enabled) break;
            int id = touch.fingerId;
            Vec2 position{touch.position.x, touch.position.y};
            auto it = _pointers.find(id);
            if (_ignored.contains(id)) {
                // A new touch with that finger is taken; the old one is ignored until it ends.
                if (touch.phase != TouchPhase::Began) continue;
                _ignored.erase(id);
            }
            switch (touch.phase) {
                case TouchPhase::Began: {
                    if (it != _pointers.end()) {
                        Cancel(it->second);
                        _pointers.erase(it);
                    }
                    // Handlers called from Press hold this reference. Map entries stay in place
                    // when others are added, and CancelAll waits while _processing is set.
                    PointerEventData& data = _pointers[id];
                    data.pointerId = id;
                    Press(data, position);
                    break;
                }
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    // Went down while this system did not run: not a press of ours.
                    if (it == _pointers.end()) {
                        _ignored.insert(id);
                        break;
                    }
                    Move(it->second, position);
                    break;
                case TouchPhase::Ended: {
                    if (it == _pointers.end()) {
                        // Down and up within one frame: a press and a release at one point.
                        PointerEventData data;
                        data.pointerId = id;
                        // This press never enters the table, so PointerData does not report it to
                        // the handlers. If the press switches the system off, it ends as a cancel
                        // and gives no click.
                        Press(data, position);
                        if (_enabled)
                            Release(std::move(data));
                        else
                            Cancel(data);
                        break;
                    }
                    // The last stretch of movement counts before the release. With the default
                    // threshold of 10, a press at (0, 0) that ends at (12, 0) begins a drag here
                    // and so gives no click.
                    Move(it->second, position);
                    PointerEventData data = std::move(it->second);
                    // Erased before any release handler runs, so PointerData for this finger is
                    // already null inside pointer up, click and end drag.
                    _pointers.erase(it);
                    if (_enabled)
                        Release(std::move(data));
                    else
                        Cancel(data);
                    break;
                }
                case TouchPhase::Canceled:
                    if (it != _pointers.end()) {
                        PointerEventData data = std::move(it->second);
                        _pointers.erase(it);
                        Cancel(data);
                    }
                    break;
            }
        }
    }
    if (!_enabled) {
        CancelAll();
        // Also covers touches that never became a press. Without this, a finger held while the
        // system is off could act as soon as it is on again.
        for (int id : present) _ignored.insert(id);
        return;
    }
    // Pointers whose touch went away without ending.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (isPresent(it->first)) {
            ++it;
            continue;
        }
        PointerEventData data = std::move(it->second);
        it = _pointers.erase(it);
        Cancel(data);
    }
    // The cancels above run handlers too, and one of them may have switched the system off.
    if (!_enabled) return;
    ProcessScroll();
    if (!_enabled) return;
    ProcessSelection();
}

// Handlers run in a fixed order: deselection, pointer down, then the potential drag. A press on
// empty space has a null target, which clears any selection and leaves both pointerPress and
// pointerDrag null.
void EventSystem::Press(PointerEventData& data, Vec2 position) {
    data.position = position;
    data.pressPosition = position;
    data.delta = {};
    data.scrollDelta = 0.f;
    data.dragging = false;
    data.eligibleForClick = true;
    data.used = false;
    RaycastResult hit = RaycastAt(position);
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    data.pointerEnter = hit.gameObject;
    auto target = hit.gameObject;

    // A press outside the selection deselects it (the pressed widget may select itself).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != CurrentSelectedGameObject())
        SetSelectedGameObject(nullptr);

    auto press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) {
        data.used = false;
        h.OnPointerDown(data);
    });
    // Something that only takes clicks still owns the press.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = press;
    // Looked up separately from the press, so the two can be different objects: a button may own
    // the press while the scroll view around it owns the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (data.pointerDrag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag,
                                                                [&](IInitializePotentialDragHandler& h) {
                                                                    data.used = false;
                                                                    h.OnInitializePotentialDrag(data);
                                                                });
    }
}

void EventSystem::Move(PointerEventData& data, Vec2 position) {
    data.delta = position - data.position;
    data.position = position;
    // A resting finger sends no drag events and keeps its previous raycast, even if the UI has
    // moved beneath it.
    if (data.delta == Vec2{}) return;
    data.pointerCurrentRaycast = RaycastAt(position);
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    if (!data.pointerDrag) return;
    // Measured in a straight line from the press, so slow movement adds up over frames. From (100,
    // 100) to (106, 108) is exactly 10 and starts a drag at the default threshold. With a
    // threshold of 0 the first real movement does.
    if (!data.dragging && Vec2::Distance(data.pressPosition, position) >= _dragThreshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        // The begin handler receives data by reference and may change pointerDrag; the comparison
        // below needs the object that was sent the event.
        auto drag = data.pointerDrag;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) {
            data.used = false;
            h.OnBeginDrag(data);
        });
        // The press belonged to something else (a button inside a scroll view): it lets go.
        if (data.pointerPress && data.pointerPress != drag) {
            // Cleared before the call, so Release finds no press and sends neither a second
            // pointer up nor a click.
            auto press = std::exchange(data.pointerPress, nullptr);
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) {
                data.used = false;
                h.OnPointerUp(data);
            });
        }
    }
    // The move that begins a drag also delivers its first OnDrag, unless a handler just switched
    // the system off.
    if (data.dragging && _enabled) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) {
            data.used = false;
            h.OnDrag(data);
        });
    }
}

// Sends pointer up, then click, then end drag. The raycast is repeated because Move skips it for a
// pointer that has not moved.
void EventSystem::Release(PointerEventData data) {
    data.pointerCurrentRaycast = RaycastAt(data.position);
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    if (data.pointerPress) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) {
            data.used = false;
            h.OnPointerUp(data);
        });
    }
    // Resolved after pointer up has run, so a component that handler disabled no longer counts.
    // Comparing handler objects rather than raw hits lets a press on a button's label and a
    // release on its background still click.
    auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerEnter);
    if (_enabled && data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) {
            data.used = false;
            h.OnPointerClick(data);
        });
    }
    // Not tied to _enabled: a drag that began gets its end even when the up or click handler
    // switched the system off.
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) {
            data.used = false;
            h.OnEndDrag(data);
        });
    }
}

void EventSystem::Cancel(PointerEventData& data) {
    data.eligibleForClick = false;
    // The press and the dragging flag are both cleared before their handlers run, so cancelling
    // the same data again sends nothing. OnEndDrag therefore sees dragging as false here, but true
    // after a normal release.
    if (auto press = std::exchange(data.pointerPress, nullptr)) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) {
            data.used = false;
            h.OnPointerUp(data);
        });
    }
    if (data.dragging && data.pointerDrag) {
        data.dragging = false;
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) {
            data.used = false;
            h.OnEndDrag(data);
        });
    }
}

void EventSystem::CancelAll() {
    // Handlers may press again or switch the system on; take the table first.
    auto pointers = std::exchange(_pointers, {});
    for (auto& [id, data] : pointers) {
        // The finger may still be down; without this its next frame would be looked up as an
        // ordinary touch.
        _ignored.insert(id);
        Cancel(data);
    }
}

void EventSystem::ProcessScroll() {
    auto& input = Engine::Input::Input::Instance();
    float wheel = input.ScrollDeltaY();
    if (wheel == 0.f) return;
    auto mouse = input.MousePosition();
    // A throwaway record with id -1, never put in the table; it has no press or drag object.
    PointerEventData data;
    data.pointerId = -1;
    data.position = {mouse.x, mouse.y};
    data.pressPosition = data.position;
    data.scrollDelta = wheel;
    data.pointerCurrentRaycast = RaycastAt(data.position);
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerEnter, [&](IScrollHandler& h) {
        data.used = false;
        h.OnScroll(data);
    });
}

void EventSystem::ProcessSelection() {
    auto selected = CurrentSelectedGameObject();
    if (!selected) return;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                   [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    // The update handler has just run and may have switched the system off, in which case Return
    // must not submit.
    if (!_enabled || !Engine::Input::Input::Instance().GetKeyDown(Engine::Input::Key::Return)) return;
    // The update may have changed the selection; submit goes to the selected object only.
    ExecuteEvents::Execute<ISubmitHandler>(CurrentSelectedGameObject(),
                                           [](ISubmitHandler& h) { h.OnSubmit(); });
}

}  // namespace Engine::UI
