#include "Engine/Input/ScriptedInput.h"

#include <algorithm>

namespace Engine::Input {

void ScriptedInput::Tap(int frame, float x, float y) {
    At(frame, InputEvent::MousePress(x, y));
    At(frame + 1, InputEvent::MouseRelease(x, y));
}

void ScriptedInput::Swipe(int frame, PointerPosition from, PointerPosition to, int frames) {
    frames = std::max(1, frames);
    At(frame, InputEvent::MousePress(from.x, from.y));
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        At(frame + i, InputEvent::MouseMoveTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    At(frame + frames + 1, InputEvent::MouseRelease(to.x, to.y));
}

void ScriptedInput::PressKey(int frame, Key key) {
    At(frame, InputEvent::KeyPress(key));
    At(frame + 1, InputEvent::KeyRelease(key));
}

void ScriptedInput::Start() {
    std::stable_sort(_steps.begin(), _steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    _next = 0;
    _frame = -1;
    _input.AttachToLoop();
    _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::PollEvents, [this] { Feed(); }, Input::ApplyOrder - 1);
}

void ScriptedInput::Feed() {
    ++_frame;
    while (_next < _steps.size() && _steps[_next].frame <= _frame) {
        _input.Enqueue(_steps[_next].event);
        ++_next;
    }
}

}  // namespace Engine::Input
