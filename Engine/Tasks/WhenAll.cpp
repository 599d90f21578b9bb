/*
 * Waits for a set of tasks one after another, then reports their combined outcome by rethrowing at
 * most one exception.
 */
#include "Engine/Tasks/WhenAll.h"

#include <stdexcept>

namespace Engine::Tasks::detail {

void RethrowFirstFailure(const std::shared_ptr<TaskStateBase>* states, std::size_t count) {
    std::exception_ptr failure;
    std::exception_ptr cancellation;
    for (std::size_t i = 0; i < count; ++i) {
        auto& state = states[i];
        auto status = state->Status();
        if (status == TaskStatus::Faulted && !failure) failure = state->Exception();
        if (status == TaskStatus::Canceled && !cancellation) cancellation = state->Exception();
        state->MarkObserved();
    }
    // A failure beats a cancellation wherever it stands: with states canceled, faulted, faulted,
    // the exception of index 1 is thrown.
    if (failure) std::rethrow_exception(failure);
    if (cancellation) std::rethrow_exception(cancellation);
}

void ThrowInvalidTask() {
    throw std::invalid_argument("WhenAll got a task that is not valid.");
}

Task<> WhenAllVoid(std::vector<Task<>> tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> states;
    states.reserve(tasks.size());
    for (auto& task : tasks) states.push_back(task.State());
    // Outcomes are looked at only after this loop, so an early failure does not cut the wait
    // short.
    for (auto& state : states) co_await CompletionAwaiter(state);
    RethrowFirstFailure(states.data(), states.size());
}

}  // namespace Engine::Tasks::detail
