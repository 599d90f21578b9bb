#include "Engine/Input/Input.h"

#include <algorithm>

namespace Engine::Input {

Input& Input::Instance() {
    static Input input;
    return input;
}

void Input::AttachToLoop() {
    if (_subscription.Active()) return;
    _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::PollEvents, [this] { BeginFrame(); }, ApplyOrder);
}

void Input::Reset() {
    _queue.clear();
    _held.reset();
    _down.reset();
    _up.reset();
    _mouseHeld.reset();
    _mouseDown.reset();
    _mouseUp.reset();
    _mouse = {};
    _wheelX = _wheelY = 0.f;
    _text.clear();
    _touches.clear();
    _touchBegan = false;
    _mouseAsTouch = true;
    _subscription.Reset();
}

void Input::BeginFrame() {
    _down.reset();
    _up.reset();
    _mouseDown.reset();
    _mouseUp.reset();
    _wheelX = _wheelY = 0.f;
    _text.clear();
    _touchBegan = false;
    // Touches that ended last frame go away; the others are stationary until they move.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    while (!_queue.empty()) {
        InputEvent event = _queue.front();
        _queue.pop_front();
        Apply(event);
    }
}

void Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::KeyDown:
            if (event.key == Key::None || event.key >= Key::Count) break;
            if (!_held.test(Index(event.key))) _down.set(Index(event.key));
            _held.set(Index(event.key));
            break;
        case Kind::KeyUp:
            if (event.key == Key::None || event.key >= Key::Count) break;
            if (_held.test(Index(event.key))) _up.set(Index(event.key));
            _held.reset(Index(event.key));
            break;
        case Kind::MouseDown:
            _mouse = event.position;
            if (!InRange(event.button)) break;
            if (!_mouseHeld.test(event.button)) _mouseDown.set(event.button);
            _mouseHeld.set(event.button);
            if (event.button == 0 && _mouseAsTouch) TouchDown(0, event.position);
            break;
        case Kind::MouseUp:
            _mouse = event.position;
            if (!InRange(event.button)) break;
            if (_mouseHeld.test(event.button)) _mouseUp.set(event.button);
            _mouseHeld.reset(event.button);
            if (event.button == 0 && _mouseAsTouch) TouchUp(0, event.position);
            break;
        case Kind::MouseMove:
            _mouse = event.position;
            if (_mouseHeld.test(0) && _mouseAsTouch) TouchMove(0, event.position);
            break;
        case Kind::Wheel:
            _wheelX += event.wheelX;
            _wheelY += event.wheelY;
            break;
        case Kind::TouchDown:
            TouchDown(event.fingerId, event.position);
            break;
        case Kind::TouchMove:
            TouchMove(event.fingerId, event.position);
            break;
        case Kind::TouchUp:
            TouchUp(event.fingerId, event.position);
            break;
        case Kind::Text:
            _text.push_back(event.character);
            break;
    }
}

void Input::TouchDown(int finger, PointerPosition at) {
    auto it =
        std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
    if (it != _touches.end()) {
        it->position = at;
        it->phase = TouchPhase::Began;
    } else {
        _touches.push_back({finger, at, {}, TouchPhase::Began});
    }
    _touchBegan = true;
}

void Input::TouchMove(int finger, PointerPosition at) {
    for (auto& touch : _touches) {
        if (touch.fingerId != finger) continue;
        touch.deltaPosition = {touch.deltaPosition.x + at.x - touch.position.x,
                               touch.deltaPosition.y + at.y - touch.position.y};
        touch.position = at;
        // A touch that began this frame stays Began so that the press is not missed.
        if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
    }
}

void Input::TouchUp(int finger, PointerPosition at) {
    for (auto& touch : _touches) {
        if (touch.fingerId != finger) continue;
        touch.deltaPosition = {at.x - touch.position.x, at.y - touch.position.y};
        touch.position = at;
        touch.phase = TouchPhase::Ended;
    }
}

}  // namespace Engine::Input
