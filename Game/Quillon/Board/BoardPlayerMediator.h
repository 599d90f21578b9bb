#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

// A lock set on which the end of a level waits for board animations: each guarded task
// holds a lock while it runs. Main thread only.
class BoardPlayerMediator {
public:
    BoardPlayerMediator() : _state(std::make_shared<State>()) {}

    void AddLock(int key);
    // Removes the first equal key; the waiters are released when none is left.
    void RemoveLock(int key);
    std::size_t LockCount() const { return _state->locks.size(); }
    // Completes at once without locks, else when the last lock goes.
    Engine::Tasks::Task<> WaitAll();
    // Runs the function's task under a fresh lock, released however the task ends; its
    // error reaches the caller after that. The run may outlive the mediator.
    Engine::Tasks::Task<> RunAsync(const std::function<Engine::Tasks::Task<>()>& function);

private:
    struct State {
        std::vector<int> locks;
        std::shared_ptr<Engine::Tasks::CompletionSource<>> completionSource;
    };

    static void Remove(State& state, int key);
    static Engine::Tasks::Task<> Guard(std::shared_ptr<State> state, int key,
                                       std::function<Engine::Tasks::Task<>()> function);

    // One counter for the whole process.
    static inline int _idCounter = 0;
    std::shared_ptr<State> _state;
};

}  // namespace Game::Quillon
