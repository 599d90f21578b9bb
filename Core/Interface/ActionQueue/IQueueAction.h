#pragma once

#include <string>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::ActionQueue {

// The action queue's view of a queued action.
class IQueueAction {
public:
    virtual ~IQueueAction() = default;
    // Runs the action; the token ends it when the queue cancels it.
    virtual Engine::Tasks::Task<> Execute(Engine::Tasks::CancellationToken token) = 0;
    // Drops the action unrun (refused, skipped or cleared by a state change).
    virtual void Terminate() = 0;
    // How the queue's log names the action.
    virtual std::string ToString() const = 0;
};

}  // namespace Core::Interface::ActionQueue
