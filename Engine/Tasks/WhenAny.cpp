/*
 * Starts one watcher coroutine per task, all sharing one completion source; the first watcher to
 * report settles the result, and the Try calls let later ones lose quietly.
 */
#include "Engine/Tasks/WhenAny.h"

#include "Engine/Tasks/CompletionSource.h"

namespace Engine::Tasks::detail {

namespace {

Task<> WatchForWinner(std::shared_ptr<TaskStateBase> state, std::shared_ptr<CompletionSource<int>> winner,
                      int index) {
    co_await CompletionAwaiter(state);
    if (state->Status() == TaskStatus::Succeeded) {
        winner->TrySetResult(index);
    } else {
        winner->TrySetException(state->Exception());
    }
}

}  // namespace

// Not a coroutine, so bad arguments throw at the call. All states are checked before the first
// watcher starts.
Task<int> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    if (states.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    for (auto& state : states) {
        if (!state) throw std::invalid_argument("WhenAny got a task that is not valid.");
    }
    auto winner = std::make_shared<CompletionSource<int>>();
    Task<int> result = winner->Task();
    // Started in index order, which favours the lowest index among tasks already complete.
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The watchers never fail; each ends when its task does.
        WatchForWinner(states[i], winner, static_cast<int>(i)).Forget();
    }
    return result;
}

}  // namespace Engine::Tasks::detail
