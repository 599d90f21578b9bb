#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Engine::Tasks {

namespace detail {
Task<int> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}

// Completes with the index of the first task to complete, at once when one already has (the
// lowest such index). When that first task failed or was cancelled, so does this one; what
// the others do afterwards counts as observed. Read a winner's value with tasks[i].Result().
template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (auto& task : tasks) states.push_back(task.State());
    return detail::WhenAnyStates(std::move(states));
}

template <class... Ts>
requires(sizeof...(Ts) > 0) Task<int> WhenAny(const Task<Ts>&... tasks) {
    return detail::WhenAnyStates(std::vector<std::shared_ptr<detail::TaskStateBase>>{tasks.State()...});
}

}  // namespace Engine::Tasks
