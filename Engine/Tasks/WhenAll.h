#pragma once

#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Engine::Tasks {

namespace detail {

// Observes every state; rethrows the first failure in argument order, else the first
// cancellation. The other failures count as observed (only one can travel).
void RethrowFirstFailure(const std::shared_ptr<TaskStateBase>* states, std::size_t count);

Task<> WhenAllVoid(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAllValues(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> states;
    states.reserve(tasks.size());
    for (auto& task : tasks) states.push_back(task.State());
    for (auto& state : states) co_await CompletionAwaiter(state);
    RethrowFirstFailure(states.data(), states.size());
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(task.Result());
    co_return results;
}

template <class... Ts>
Task<std::tuple<Ts...>> WhenAllTuple(Task<Ts>... tasks) {
    std::array<std::shared_ptr<TaskStateBase>, sizeof...(Ts)> states{tasks.State()...};
    for (auto& state : states) co_await CompletionAwaiter(state);
    RethrowFirstFailure(states.data(), states.size());
    co_return std::tuple<Ts...>(tasks.Result()...);
}

// Checked before any coroutine starts, so that every overload throws at the call instead of
// some returning a faulted task.
[[noreturn]] void ThrowInvalidTask();

template <class T>
void CheckTasks(const std::vector<Task<T>>& tasks) {
    for (auto& task : tasks) {
        if (!task.IsValid()) ThrowInvalidTask();
    }
}

}  // namespace detail

// Completes when every task has completed (not before, even when one fails early). Fails
// with the first failure in argument order, else is cancelled when one was cancelled. An
// empty (default-constructed) task throws std::invalid_argument at the call, for every
// overload.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    detail::CheckTasks(tasks);
    return detail::WhenAllVoid(std::move(tasks));
}

// The results in argument order.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::CheckTasks(tasks);
    return detail::WhenAllValues<T>(std::move(tasks));
}

// Tasks without results give Task<>; tasks with results give Task<std::tuple<...>>.
template <class... Ts>
requires(sizeof...(Ts) > 0) auto WhenAll(Task<Ts>... tasks) {
    constexpr bool allVoid = (std::is_void_v<Ts> && ...);
    constexpr bool noneVoid = (!std::is_void_v<Ts> && ...);
    static_assert(allVoid || noneVoid, "WhenAll takes tasks that all have results or all have none.");
    if constexpr (allVoid) {
        return WhenAll(std::vector<Task<>>{std::move(tasks)...});
    } else {
        if ((!tasks.IsValid() || ...)) detail::ThrowInvalidTask();
        return detail::WhenAllTuple<Ts...>(std::move(tasks)...);
    }
}

}  // namespace Engine::Tasks
