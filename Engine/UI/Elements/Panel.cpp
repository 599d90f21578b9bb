/*
 * Connects raw input to the element tree: it keeps styles and layout current, finds the element
 * under a point and sends events along its ancestors. Pointer input goes to the capturing element
 * if there is one, otherwise to the picked one, while keys and text go to the focused element.
 * Layout runs lazily when the panel is dirty, and picking depends on the rectangles it leaves.
 * Focus, capture, press and hover are held as weak references, so they never keep an element
 * alive. Callbacks can change any of this, hence the strong references taken before dispatching.
 */
#include "Engine/UI/Elements/Panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/UI/Elements/Layout.h"
#include "Engine/UI/Elements/StyleSheet.h"

namespace Engine::UI::Elements {

using Engine::Scene::Rect;
using Engine::Scene::Vec2;

// One pass over an element's callbacks, for either the trickle-down or the bubbling listeners.
// Callbacks registered during the pass are not in the copy and miss it.
void Dispatcher::RunCallbacks(EventBase& event, VisualElement& element, bool trickle) {
    // A copy: a callback may register, unregister or destroy others.
    auto callbacks = element._callbacks;
    for (const auto& callback : callbacks) {
        // The copy still holds callbacks unregistered since the pass began, and the removed flag
        // keeps them from running.
        if (callback->removed || callback->type != event.TypeId()) continue;
        if ((callback->trickle == TrickleDown::Yes) != trickle) continue;
        // Exceptions end here, so one failing callback stops neither the remaining ones nor the
        // caller's own state changes.
        try {
            callback->run(event);
        } catch (const std::exception& error) {
            Engine::Log::Error(
                fmt::format("[Elements] A callback of '{}' threw: {}", element.Name(), error.what()));
        } catch (...) {
            Engine::Log::Error(fmt::format("[Elements] A callback of '{}' threw", element.Name()));
        }
        // Skips the remaining callbacks of this same element. An ordinary stop lets them finish
        // and takes effect in Dispatch, between visits.
        if (event.IsImmediatePropagationStopped()) return;
    }
}

// Runs synchronously: all callbacks have finished when it returns. The receivers are fixed at the
// start, so moving an element during dispatch does not change who hears the event.
void Dispatcher::Dispatch(EventBase& event, VisualElement& target) {
    // The path is held whole: a callback may take any element of it out of the tree.
    std::vector<std::shared_ptr<VisualElement>> path;
    for (auto* e = &target; e; e = e->_parent) {
        // Not yet (or no longer) shared: an element under construction sends nothing.
        auto held = e->weak_from_this().lock();
        if (!held) return;
        path.push_back(std::move(held));
    }
    std::reverse(path.begin(), path.end());
    event._target = &target;
    auto visit = [&](VisualElement& element, PropagationPhase phase, bool trickle) {
        event._current = &element;
        event._phase = phase;
        RunCallbacks(event, element, trickle);
    };
    // Stops one short of the end, because the path's last entry is the target, which gets its own
    // two visits.
    for (std::size_t i = 0; i + 1 < path.size() && !event._stopped; ++i)
        visit(*path[i], PropagationPhase::TrickleDown, true);
    // At the target the trickle-down callbacks run first; a stop there keeps the bubbling
    // ones from the event (a validator that runs before the field's own listeners).
    if (!event._stopped) visit(target, PropagationPhase::AtTarget, true);
    if (!event._stopped) visit(target, PropagationPhase::AtTarget, false);
    if (event.Bubbles())
        for (std::size_t i = path.size() - 1; i-- > 0 && !event._stopped;)
            visit(*path[i], PropagationPhase::BubbleUp, false);
    // Only meaningful while callbacks run. The target stays set for whoever sent the event.
    event._current = nullptr;
    event._phase = PropagationPhase::None;
}

Panel::Panel()
    : _root(std::make_shared<VisualElement>("root")), _overlay(std::make_shared<VisualElement>("overlay")) {
    _root->SetPanel(this);
    _overlay->SetPanel(this);
    // The overlay covers the whole panel, so without this it would be picked everywhere and hide
    // the main tree. Its children can still be picked.
    _overlay->SetPickingMode(PickingMode::Ignore);
    _overlay->Style().position = Position::Absolute;
}

// The elements are shared and may outlive the panel, so they must not keep a pointer to it.
Panel::~Panel() {
    _root->SetPanel(nullptr);
    _overlay->SetPanel(nullptr);
}

// An unchanged size costs no layout, so this can be called every frame.
void Panel::SetSize(Vec2 size) {
    if (_size == size) return;
    _size = size;
    _dirty = true;
}

// A null sheet is allowed: Restyle then uses only type and inline styles.
void Panel::SetStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    _sheet = std::move(sheet);
    _dirty = true;
}

// Layers the style from weakest to strongest: type defaults, sheet, inline. It starts from a fresh
// ComputedStyle each time, so a rule that no longer matches leaves nothing behind.
void Panel::Restyle(VisualElement& element) {
    ComputedStyle style;
    element.ApplyTypeStyle(style);
    if (_sheet) _sheet->Apply(element, style);
    element._inline.ApplyTo(style);
    element._computed = style;
    for (auto& child : element._children) Restyle(*child);
}

void Panel::Layout() {
    // The second test stops re-entry: a layout hook that picks or otherwise asks for layout
    // returns at once instead of recursing.
    if (!_dirty || _layingOut) return;
    _layingOut = true;
    // A layout hook that changes the tree (a list view making rows) asks for one more pass.
    for (int pass = 0; pass < 4 && _dirty; ++pass) {
        // Cleared before the work, so that a change made during this pass sets it again and is
        // noticed by the loop.
        _dirty = false;
        Restyle(*_root);
        Restyle(*_overlay);
        LayoutEngine::LayoutRoot(*_root, {0.f, 0.f, _size.x, _size.y});
        LayoutEngine::LayoutRoot(*_overlay, {0.f, 0.f, _size.x, _size.y});
    }
    // A request still open after the fourth pass is dropped, which bounds the work when a hook
    // marks the panel dirty every time.
    _dirty = false;
    _layingOut = false;
}

// Depth first, returning the deepest hit. Children are tried before their parent, and an element
// that ignores picking still offers its children.
VisualElement* Panel::PickIn(VisualElement& element, Vec2 point) {
    if (element._computed.display == Display::None) return nullptr;
    bool inside = element._rect.Contains(point);
    // Without clipping the search goes on even when the point is outside, since children may reach
    // beyond their parent's rectangle.
    if (element.ClipsChildren() && !inside) return nullptr;
    const auto& children = element.HierarchyChildren();
    // Backwards, so that where siblings overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* hit = PickIn(**it, point)) return hit;
    if (inside && element.GetPickingMode() == PickingMode::Position) return &element;
    return nullptr;
}

// Brings the layout up to date first, then lets the overlay win over the main tree.
VisualElement* Panel::Pick(Vec2 point) {
    Layout();
    if (auto* hit = PickIn(*_overlay, point)) return hit;
    auto* hit = PickIn(*_root, point);
    // The root stands for "nothing here": presses on it fall through to what lies below.
    return hit == _root.get() ? nullptr : hit;
}

// Input over a disabled element is not dispatched, but callers still report it as handled, so it
// does not reach what lies below the panel.
bool Panel::Dispatchable(VisualElement* target) const {
    return target && target->GetPanel() == this && target->EnabledInHierarchy();
}

// Hover covers the element and all its ancestors. Null clears it.
void Panel::SetHover(VisualElement* element) {
    std::vector<std::weak_ptr<VisualElement>> now;
    for (auto* e = element; e; e = e->_parent) now.push_back(e->weak_from_this());
    // Old ones are cleared before new ones are set. Moving between two buttons in one row turns
    // the row off and on again; the other order would leave it off.
    for (auto& old : _hovered)
        if (auto e = old.lock()) e->SetHovered(false);
    for (auto& e : now)
        if (auto locked = e.lock()) locked->SetHovered(true);
    _hovered = std::move(now);
}

template <class E>
static E MakePointer(int pointerId, int button, Vec2 position, Vec2 delta = {}) {
    E e;
    e.pointerId = pointerId;
    e.button = button;
    e.position = position;
    e.delta = delta;
    return e;
}

// Returns whether the panel took the press. Focus and the active state are set before the event
// goes out, so its callbacks already see them.
bool Panel::PointerDown(int pointerId, int button, Vec2 position) {
    Layout();
    _lastPointer = position;
    auto* picked = Pick(position);
    // An open list closes on a press outside it, and that press goes no further.
    if (!_overlay->_children.empty()) {
        bool inOverlay = false;
        for (auto* e = picked; e; e = e->_parent)
            if (e == _overlay.get()) inOverlay = true;
        if (!inOverlay) {
            // A copy, because RemoveFromHierarchy changes the list being walked.
            auto children = _overlay->_children;
            for (auto& child : children) child->RemoveFromHierarchy();
            return true;
        }
    }
    auto* captured = Capturing(pointerId);
    // Capture decides the target only after the overlay check, so a press outside an open list
    // closes it even while the pointer is captured.
    VisualElement* target = captured ? captured : picked;
    if (!target) {
        // A press on nothing clears the focus and is left to whatever lies below.
        Blur();
        return false;
    }
    if (!Dispatchable(target)) return true;
    // Focus and Blur run callbacks that may remove the target, and this keeps it alive until the
    // end.
    auto keep = target->shared_from_this();
    if (target->Focusable())
        Focus(target);
    else if (auto* focused = Focused(); focused && focused != target)
        Blur();
    target->SetActive(true);
    _pressed[pointerId] = keep;
    auto e = MakePointer<PointerDownEvent>(pointerId, button, position);
    Dispatcher::Dispatch(e, *target);
    return true;
}

bool Panel::PointerMove(int pointerId, Vec2 position) {
    Layout();
    Vec2 delta{position.x - _lastPointer.x, position.y - _lastPointer.y};
    _lastPointer = position;
    auto* picked = Pick(position);
    // Hover follows what is really under the pointer, even while a captured drag sends its moves
    // elsewhere.
    SetHover(picked);
    auto* captured = Capturing(pointerId);
    VisualElement* target = captured ? captured : picked;
    if (!Dispatchable(target)) return target != nullptr;
    auto keep = target->shared_from_this();
    auto e = MakePointer<PointerMoveEvent>(pointerId, 0, position, delta);
    Dispatcher::Dispatch(e, *target);
    return true;
}

// Sends the release to the capturing or picked element, then a click to the pressed one if the
// pointer is still over it.
bool Panel::PointerUp(int pointerId, int button, Vec2 position) {
    Layout();
    _lastPointer = position;
    auto pressed = _pressed[pointerId].lock();
    // The press is forgotten and the active state cleared before any early return, so a release
    // over nothing leaves no element looking pressed.
    _pressed.erase(pointerId);
    if (pressed) pressed->SetActive(false);
    auto* picked = Pick(position);
    auto* captured = Capturing(pointerId);
    VisualElement* target = captured ? captured : picked;
    if (!Dispatchable(target)) return target != nullptr;
    auto keep = target->shared_from_this();
    auto up = MakePointer<PointerUpEvent>(pointerId, button, position);
    Dispatcher::Dispatch(up, *target);
    // A click: released over the element that took the press (or inside it).
    if (pressed && Dispatchable(pressed.get())) {
        bool over = false;
        // Picked again, since callbacks of the release may have changed the tree. Pressing a
        // button's background and releasing on its label clicks the button; pressing the label and
        // releasing on the background clicks nothing.
        for (auto* e = Pick(position); e; e = e->_parent)
            if (e == pressed.get()) over = true;
        if (over) {
            auto click = MakePointer<ClickEvent>(pointerId, button, position);
            Dispatcher::Dispatch(click, *pressed);
        }
    }
    return true;
}

// Goes by position alone and ignores capture. Pick updates the layout, so no separate call is
// needed.
bool Panel::Wheel(Vec2 position, Vec2 delta) {
    auto* target = Pick(position);
    if (!Dispatchable(target)) return target != nullptr;
    auto keep = target->shared_from_this();
    auto e = MakePointer<WheelEvent>(0, 0, position);
    e.wheelDelta = delta;
    Dispatcher::Dispatch(e, *target);
    return true;
}

bool Panel::KeyDown(Engine::Input::Key key) {
    auto focused = _focused.lock();
    if (!focused) return false;
    // Escape only drops the focus. The focused element gets a BlurEvent but no KeyDownEvent.
    if (key == Engine::Input::Key::Escape) {
        Blur();
        return true;
    }
    KeyDownEvent e;
    e.key = key;
    Dispatcher::Dispatch(e, *focused);
    return true;
}

bool Panel::TextInput(const std::u32string& text) {
    auto focused = _focused.lock();
    if (!focused || text.empty()) return false;
    TextInputEvent e;
    e.text = text;
    Dispatcher::Dispatch(e, *focused);
    return true;
}

// Does nothing for an element that is null, foreign, not focusable or already focused, so repeated
// calls send no further events.
void Panel::Focus(VisualElement* element) {
    if (!element || element->GetPanel() != this || !element->Focusable()) return;
    if (Focused() == element) return;
    // The old element hears its BlurEvent first, at a moment when nothing has focus.
    Blur();
    auto keep = element->shared_from_this();
    _focused = keep;
    element->SetFocused(true);
    FocusEvent e;
    Dispatcher::Dispatch(e, *element);
}

void Panel::Blur() {
    auto focused = _focused.lock();
    // Reset before the event, so a callback that calls Blur again finds nothing and the event is
    // sent once.
    _focused.reset();
    if (!focused) return;
    focused->SetFocused(false);
    BlurEvent e;
    Dispatcher::Dispatch(e, *focused);
}

// Goes by the style class, so a control must carry it to count as a text field.
bool Panel::FocusedTextField() const {
    auto* focused = Focused();
    return focused && focused->ClassListContains("text-input");
}

// Gives one pointer to one element. Capturing again by the same holder sends nothing.
void Panel::CapturePointer(VisualElement* element, int pointerId) {
    if (!element || element->GetPanel() != this) return;
    auto old = _capture[pointerId].lock();
    if (old.get() == element) return;
    auto keep = element->shared_from_this();
    // Recorded before the events, so the old holder's callbacks already see the new holder.
    _capture[pointerId] = keep;
    if (old) {
        PointerCaptureOutEvent lost;
        lost.pointerId = pointerId;
        Dispatcher::Dispatch(lost, *old);
    }
    PointerCaptureEvent taken;
    taken.pointerId = pointerId;
    Dispatcher::Dispatch(taken, *element);
}

void Panel::ReleasePointer(VisualElement* element, int pointerId) {
    auto it = _capture.find(pointerId);
    if (it == _capture.end()) return;
    auto holder = it->second.lock();
    // Only the current holder can release, so a late call from an element that has lost the
    // pointer does not take it from the new one.
    if (holder.get() != element) return;
    // Erased before the event, so that a callback sees the pointer as free and may capture it
    // again.
    _capture.erase(it);
    PointerCaptureOutEvent lost;
    lost.pointerId = pointerId;
    Dispatcher::Dispatch(lost, *holder);
}

// Null also when the holder has been destroyed, in which case the pointer goes back to the picked
// element.
VisualElement* Panel::Capturing(int pointerId) const {
    auto it = _capture.find(pointerId);
    return it == _capture.end() ? nullptr : it->second.lock().get();
}

// Drops state silently: unlike Blur and ReleasePointer it sends no events. It climbs parent links,
// so the subtree below the element must still be connected.
void Panel::Forget(VisualElement* element) {
    // The element and its subtree: a removed subtree keeps no focus or capture.
    auto within = [element](VisualElement* e) {
        for (; e; e = e->_parent)
            if (e == element) return true;
        return false;
    };
    if (auto focused = _focused.lock(); focused && within(focused.get())) {
        focused->SetFocused(false);
        _focused.reset();
    }
    for (auto it = _capture.begin(); it != _capture.end();) {
        auto holder = it->second.lock();
        // Entries whose holder is already gone are cleared out along the way.
        if (!holder || within(holder.get()))
            it = _capture.erase(it);
        else
            ++it;
    }
}

}  // namespace Engine::UI::Elements
