#pragma once

#include <memory>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Common {

// A cancellable wait of a duration in scaled game time, counted on the frame updates. A timer
// serves one wait: after Cancel, Start fails at once with cancellation. Main thread.
//
//     auto timer = std::make_shared<TaskTimer>(2.f);
//     co_await timer->Start(token);  // OperationCanceledException when timer->Cancel() or token
class TaskTimer {
public:
    explicit TaskTimer(float duration);
    TaskTimer(const TaskTimer&) = delete;
    TaskTimer& operator=(const TaskTimer&) = delete;

    // Completes after the duration of scaled time (the engine's time scale applies). Waits on a
    // token linked from the timer's own source and `cancellationToken`, so either cancels it
    // (at the next frame update); the linked source is released when the wait ends. The wait
    // does not need the timer to stay alive.
    Engine::Tasks::Task<> Start(Engine::Tasks::CancellationToken cancellationToken = {});

    // Cancels the timer's own source (if any), then disposes and forgets it.
    void Cancel();
    // Disposes and forgets the timer's own source without cancelling it.
    void Dispose();

    float Duration() const { return _duration; }
    // Null after Cancel or Dispose.
    const std::shared_ptr<Engine::Tasks::CancellationTokenSource>& Cancellation() const {
        return _cancellation;
    }
    // The token of the timer's own source, taken at construction.
    const Engine::Tasks::CancellationToken& CancellationToken() const { return _cancellationToken; }

private:
    float _duration;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    Engine::Tasks::CancellationToken _cancellationToken;
};

}  // namespace Core::Common
