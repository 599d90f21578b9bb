#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Tasks {

namespace detail {

// Disposes a registration when the frame holding it goes, however it goes.
struct RegistrationGuard {
    CancellationTokenRegistration registration;
    ~RegistrationGuard() { registration.Dispose(); }
};

template <class T>
Task<> RelayCompletion(Task<T> task, std::shared_ptr<CompletionSource<T>> source,
                       std::shared_ptr<RegistrationGuard> guard) {
    co_await CompletionAwaiter(task.State());
    guard->registration.Dispose();
    auto& state = task.State();
    if (state->Status() == TaskStatus::Succeeded) {
        if constexpr (std::is_void_v<T>) {
            source->TrySetResult();
        } else {
            source->TrySetResult(state->Value());
        }
    } else {
        source->TrySetException(state->Exception());
    }
}

}  // namespace detail

// The task's outcome, or a cancellation as soon as the token is cancelled, whichever comes
// first. Cancelled on the main thread, the awaiter resumes at once, inside Cancel; cancelled
// from another thread, it resumes on the main thread at the start of the next ResumeTasks
// phase (the cancellation is claimed at once, so a later outcome of the task loses). The task
// itself goes on; its later outcome is observed.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (!task.IsValid()) throw std::invalid_argument("WithCancellation got a task that is not valid.");
    if (task.IsCompleted() || !token.CanBeCanceled()) return task;
    if (token.IsCancellationRequested()) return FromCanceled<T>(token);
    auto source = std::make_shared<CompletionSource<T>>();
    auto guard = std::make_shared<detail::RegistrationGuard>();
    std::weak_ptr<CompletionSource<T>> weak = source;
    // The callback must not hold the token: the token's state holds the callback.
    guard->registration = token.Register([weak] {
        if (auto held = weak.lock()) held->TrySetCanceled();
    });
    Task<T> result = source->Task();
    detail::RelayCompletion<T>(std::move(task), std::move(source), std::move(guard)).Forget();
    return result;
}

}  // namespace Engine::Tasks
