#include "Engine/Tasks/Awaitables.h"

#include "Engine/Runtime/Time.h"

namespace Engine::Tasks {

using Engine::Runtime::Time;

namespace {
// Frame deltas are floats; without a little slack a 0.5 s wait could take one frame more.
constexpr double DelaySlack = 1e-6;
}  // namespace

bool WaitFramesAwaiter::Poll() {
    return Time::FrameCount() >= ParkedFrame() + _frames;
}

bool DelayAwaiter::Poll() {
    _elapsed += _realtime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    return _elapsed + DelaySlack >= _seconds;
}

WaitUntilAwaiter::WaitUntilAwaiter(std::function<bool()> predicate, CancellationToken token)
    : WaitNode(std::move(token)), _predicate(std::move(predicate)) {
    if (!_predicate) throw std::invalid_argument("WaitUntil needs a predicate.");
}

bool WaitUntilAwaiter::Check() {
    try {
        return _predicate();
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
}

}  // namespace Engine::Tasks
