#pragma once

namespace Core::Interface::ActionQueue {

// How the game-state machine drives the action queue around a state change, in this order.
class IActionQueueExecutor {
public:
    virtual ~IActionQueueExecutor() = default;
    // At the start of a change: refuse new actions, drop the waiting ones, cancel the running.
    virtual void Terminate() = 0;
    // Once the new scene and container are in place: accept actions again (they wait).
    virtual void Prepare() = 0;
    // Once the new state has been entered: start running the actions.
    virtual void Execute() = 0;
};

}  // namespace Core::Interface::ActionQueue
