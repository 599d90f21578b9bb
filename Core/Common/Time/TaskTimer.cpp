#include "Core/Common/Time/TaskTimer.h"

#include <utility>

#include "Engine/Tasks/Awaitables.h"

namespace Core::Common {

namespace {

// Takes everything by value: the timer may be gone while the wait runs.
Engine::Tasks::Task<> Wait(float duration, Engine::Tasks::CancellationToken own,
                           Engine::Tasks::CancellationToken caller) {
    // Disposed with the frame when the wait ends, whichever way.
    auto linked = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(own, caller);
    co_await Engine::Tasks::Delay(duration, linked->Token(), false);
}

}  // namespace

TaskTimer::TaskTimer(float duration)
    : _duration(duration),
      _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()),
      _cancellationToken(_cancellation->Token()) {}

Engine::Tasks::Task<> TaskTimer::Start(Engine::Tasks::CancellationToken cancellationToken) {
    return Wait(_duration, _cancellationToken, std::move(cancellationToken));
}

void TaskTimer::Cancel() {
    if (auto held = _cancellation) {
        held->Cancel();
        held->Dispose();
    }
    _cancellation.reset();
}

void TaskTimer::Dispose() {
    if (auto held = std::exchange(_cancellation, nullptr)) held->Dispose();
}

}  // namespace Core::Common
