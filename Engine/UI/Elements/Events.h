#pragma once

#include <cstddef>
#include <string>

#include "Engine/Input/InputTypes.h"
#include "Engine/Scene/Math.h"

namespace Engine::UI::Elements {

class VisualElement;

enum class PropagationPhase { None, TrickleDown, AtTarget, BubbleUp };
// Where a callback listens: on the way down from the root (and at the target, first), or
// at the target and on the way back up.
enum class TrickleDown { No, Yes };

// A dispatched event: sent to a target through the path root → target → root.
class EventBase {
public:
    virtual ~EventBase() = default;
    // The event's kind: the address of a per-type tag, compared as an identity.
    virtual const void* TypeId() const = 0;

    VisualElement* Target() const { return _target; }
    VisualElement* CurrentTarget() const { return _current; }
    PropagationPhase Phase() const { return _phase; }
    void StopPropagation() { _stopped = true; }
    void StopImmediatePropagation() { _stopped = _stoppedImmediate = true; }
    void PreventDefault() { _defaultPrevented = true; }
    bool IsPropagationStopped() const { return _stopped; }
    bool IsImmediatePropagationStopped() const { return _stoppedImmediate; }
    bool IsDefaultPrevented() const { return _defaultPrevented; }
    // Whether it travels back up past the target.
    virtual bool Bubbles() const { return true; }

private:
    friend class Dispatcher;
    VisualElement* _target = nullptr;
    VisualElement* _current = nullptr;
    PropagationPhase _phase = PropagationPhase::None;
    bool _stopped = false;
    bool _stoppedImmediate = false;
    bool _defaultPrevented = false;
};

template <class Derived>
class EventOf : public EventBase {
public:
    static const void* StaticTypeId() {
        static const char tag = 0;
        return &tag;
    }
    const void* TypeId() const override { return StaticTypeId(); }
};

// Positions are panel coordinates: pixels, origin top left, y downwards.
template <class Derived>
class PointerEventOf : public EventOf<Derived> {
public:
    int pointerId = 0;
    int button = 0;  // 0 primary, 1 secondary, 2 middle
    Engine::Scene::Vec2 position;
    Engine::Scene::Vec2 delta;
    bool shiftKey = false;
    bool ctrlKey = false;
};

class PointerDownEvent : public PointerEventOf<PointerDownEvent> {};
class PointerMoveEvent : public PointerEventOf<PointerMoveEvent> {};
class PointerUpEvent : public PointerEventOf<PointerUpEvent> {};
class ClickEvent : public PointerEventOf<ClickEvent> {};
class WheelEvent : public PointerEventOf<WheelEvent> {
public:
    // Positive y scrolls the content up (towards its end).
    Engine::Scene::Vec2 wheelDelta;
};
class PointerCaptureEvent : public EventOf<PointerCaptureEvent> {
public:
    int pointerId = 0;
};
class PointerCaptureOutEvent : public EventOf<PointerCaptureOutEvent> {
public:
    int pointerId = 0;
};

// A key pressed while an element has focus.
class KeyDownEvent : public EventOf<KeyDownEvent> {
public:
    Engine::Input::Key key = Engine::Input::Key::None;
};
// Text typed while an element has focus.
class TextInputEvent : public EventOf<TextInputEvent> {
public:
    std::u32string text;
};
class FocusEvent : public EventOf<FocusEvent> {
public:
    bool Bubbles() const override { return false; }
};
class BlurEvent : public EventOf<BlurEvent> {
public:
    bool Bubbles() const override { return false; }
};

// A control's value changed, by the user or by code.
template <class T>
class ChangeEvent : public EventOf<ChangeEvent<T>> {
public:
    T previousValue{};
    T newValue{};
};

}  // namespace Engine::UI::Elements
