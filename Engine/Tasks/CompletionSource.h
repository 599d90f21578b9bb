#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskState.h"

namespace Engine::Tasks {

// A task completed by hand. One-shot: the first TrySet* wins and returns true, later ones
// are ignored and return false. Completing it on the main thread resumes its awaiters at
// once, inside the TrySet* call, in the order they started waiting. Completing it from any
// other thread (a worker, a cancellation callback run by a cancelling worker) only claims it
// there: the completion is posted to the main loop, so the awaiters resume on the main
// thread at the start of the next ResumeTasks phase. A source that is dropped unfinished
// leaves its task pending.
//
// Held by value or, when several parties complete or replace it, in a std::shared_ptr field.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;

    bool TrySetResult() requires std::is_void_v<T> {
        if (!Claim()) return false;
        auto state = _state;  // an awaiter may destroy this source
        Complete([state] { state->Finish(); });
        return true;
    }

    template <class U>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) bool TrySetResult(U&& value) {
        if (!Claim()) return false;
        auto state = _state;
        if (Scheduler::Main().IsMainThread()) {
            state->StoreValue(std::forward<U>(value));
            state->Finish();
        } else {
            // The state is main-thread only: the value travels with the posted completion.
            auto held = std::make_shared<T>(std::forward<U>(value));
            Scheduler::Main().Post([state, held] {
                state->StoreValue(std::move(*held));
                state->Finish();
            });
        }
        return true;
    }

    // An OperationCanceledException makes the task cancelled rather than faulted.
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("TrySetException needs an exception.");
        if (!Claim()) return false;
        auto state = _state;
        Complete([state, error = std::move(error)] {
            state->StoreException(error);
            state->Finish();
        });
        return true;
    }

    bool TrySetCanceled(CancellationToken token = {}) {
        if (_claimed.load(std::memory_order_acquire)) return false;
        return TrySetException(std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }

    // Main thread: whether the task has completed. A completion posted from another thread
    // counts once it has run.
    bool IsCompleted() const noexcept { return _state->IsCompleted(); }

    Engine::Tasks::Task<T> Task() const { return Engine::Tasks::Task<T>(_state); }

private:
    // The one thread-safe step: decides which TrySet* wins, whatever thread it runs on.
    bool Claim() noexcept { return !_claimed.exchange(true, std::memory_order_acq_rel); }

    template <class Action>
    static void Complete(Action action) {
        if (Scheduler::Main().IsMainThread()) {
            action();
        } else {
            Scheduler::Main().Post(std::move(action));
        }
    }

    std::shared_ptr<detail::TaskState<T>> _state;
    std::atomic<bool> _claimed{false};
};

}  // namespace Engine::Tasks
