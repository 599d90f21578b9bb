/*
 * Keeps running work as a list of integer keys and completes one shared source when the list
 * empties. RunAsync takes its lock before the guarded coroutine starts, so a WaitAll right after
 * it already waits.
 */
#include "Game/Quillon/Board/BoardPlayerMediator.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Game::Quillon {

void BoardPlayerMediator::AddLock(int key) {
    _state->locks.push_back(key);
}

void BoardPlayerMediator::RemoveLock(int key) {
    Remove(*_state, key);
}

void BoardPlayerMediator::Remove(State& state, int key) {
    auto it = std::find(state.locks.begin(), state.locks.end(), key);
    if (it != state.locks.end()) state.locks.erase(it);
    if (!state.locks.empty() || !state.completionSource) return;
    // The source leaves the state before it completes, so a continuation that adds a lock and
    // waits again gets a fresh one.
    auto source = std::move(state.completionSource);
    state.completionSource.reset();
    source->TrySetResult();
}

Engine::Tasks::Task<> BoardPlayerMediator::WaitAll() {
    if (_state->locks.empty()) return Engine::Tasks::CompletedTask();
    if (!_state->completionSource)
        _state->completionSource = std::make_shared<Engine::Tasks::CompletionSource<>>();
    return _state->completionSource->Task();
}

Engine::Tasks::Task<> BoardPlayerMediator::RunAsync(const std::function<Engine::Tasks::Task<>()>& function) {
    const int key = _idCounter++;
    AddLock(key);
    return Guard(_state, key, function);
}

// State and function come by value: the coroutine frame must own them across the suspension.
Engine::Tasks::Task<> BoardPlayerMediator::Guard(std::shared_ptr<State> state, int key,
                                                 std::function<Engine::Tasks::Task<>()> function) {
    std::exception_ptr error;
    try {
        co_await function();
    } catch (...) {
        error = std::current_exception();
    }
    Remove(*state, key);
    if (error) std::rethrow_exception(error);
}

}  // namespace Game::Quillon
