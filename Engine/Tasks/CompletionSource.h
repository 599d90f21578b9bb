#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskState.h"

namespace Engine::Tasks {

// A task completed by hand. One-shot: the first TrySet* wins and returns true, later ones
// are ignored and return false. Completing it resumes its awaiters at once, inside the
// TrySet* call, in the order they started waiting. A source that is dropped unfinished
// leaves its task pending. Main thread only.
//
// Held by value or, when several parties complete or replace it, in a std::shared_ptr field.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;

    bool TrySetResult() requires std::is_void_v<T> {
        auto state = _state;  // an awaiter may destroy this source
        if (state->IsCompleted()) return false;
        state->Finish();
        return true;
    }

    template <class U>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) bool TrySetResult(U&& value) {
        auto state = _state;
        if (state->IsCompleted()) return false;
        state->StoreValue(std::forward<U>(value));
        state->Finish();
        return true;
    }

    // An OperationCanceledException makes the task cancelled rather than faulted.
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("TrySetException needs an exception.");
        auto state = _state;
        if (state->IsCompleted()) return false;
        state->StoreException(std::move(error));
        state->Finish();
        return true;
    }

    bool TrySetCanceled(CancellationToken token = {}) {
        if (_state->IsCompleted()) return false;
        return TrySetException(std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }

    bool IsCompleted() const noexcept { return _state->IsCompleted(); }

    Engine::Tasks::Task<T> Task() const { return Engine::Tasks::Task<T>(_state); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace Engine::Tasks
