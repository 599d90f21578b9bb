#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "Engine/Input/InputTypes.h"
#include "Engine/Runtime/MainLoop.h"

namespace Engine::Input {

// The frame's input state, read by game code the way an engine's static input is.
// Raw events are queued by the window layer (or a script) and applied at the start of
// the next frame's PollEvents phase, so "down this frame" holds for exactly one frame.
class Input {
public:
    // Phase order at which queued events are applied; the window layer pumps before it.
    static constexpr int ApplyOrder = -100;

    static Input& Instance();

    void Enqueue(const InputEvent& event) { _queue.push_back(event); }
    // Applies the queued events as the start of a new frame. Called by the loop.
    void BeginFrame();
    // Subscribes BeginFrame to the main loop (again after a loop reset).
    void AttachToLoop();
    void Reset();

    bool GetKey(Key key) const { return _held.test(Index(key)); }
    bool GetKeyDown(Key key) const { return _down.test(Index(key)); }
    bool GetKeyUp(Key key) const { return _up.test(Index(key)); }
    bool AnyKey() const { return _held.any() || _mouseHeld.any() || !_touches.empty(); }
    bool AnyKeyDown() const { return _down.any() || _mouseDown.any() || _touchBegan; }
    // The back key of a phone: Escape on the desktop.
    bool BackPressed() const { return GetKeyDown(Key::Escape); }
    bool ShiftHeld() const { return GetKey(Key::LeftShift) || GetKey(Key::RightShift); }
    bool ControlHeld() const { return GetKey(Key::LeftControl) || GetKey(Key::RightControl); }
    bool CommandHeld() const { return GetKey(Key::LeftCommand) || GetKey(Key::RightCommand); }

    bool GetMouseButton(int button) const { return InRange(button) && _mouseHeld.test(button); }
    bool GetMouseButtonDown(int button) const { return InRange(button) && _mouseDown.test(button); }
    bool GetMouseButtonUp(int button) const { return InRange(button) && _mouseUp.test(button); }
    PointerPosition MousePosition() const { return _mouse; }
    // Wheel movement during this frame.
    float ScrollDeltaY() const { return _wheelY; }
    float ScrollDeltaX() const { return _wheelX; }
    // Text typed this frame (UTF-32 code points).
    const std::u32string& TypedText() const { return _text; }

    // Touches of this frame; the held left mouse button is reported as finger 0 while
    // mouse-as-touch is on (the desktop default).
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& Touches() const { return _touches; }
    bool MouseAsTouch() const { return _mouseAsTouch; }
    void SetMouseAsTouch(bool on) { _mouseAsTouch = on; }
    // The first touch's position, else the mouse position.
    PointerPosition PrimaryPointerPosition() const {
        return _touches.empty() ? _mouse : _touches.front().position;
    }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static bool InRange(int button) { return button >= 0 && button < 3; }
    void Apply(const InputEvent& event);
    void TouchDown(int finger, PointerPosition at);
    void TouchMove(int finger, PointerPosition at);
    void TouchUp(int finger, PointerPosition at);

    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
    std::deque<InputEvent> _queue;
    std::bitset<KeyCount> _held, _down, _up;
    std::bitset<3> _mouseHeld, _mouseDown, _mouseUp;
    PointerPosition _mouse;
    float _wheelX = 0.f, _wheelY = 0.f;
    std::u32string _text;
    std::vector<Touch> _touches;
    bool _touchBegan = false;
    bool _mouseAsTouch = true;
    Engine::Runtime::Subscription _subscription;
};

}  // namespace Engine::Input
