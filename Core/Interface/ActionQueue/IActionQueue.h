#pragma once

#include <memory>
#include <string>

#include "Core/Interface/ActionQueue/IQueueAction.h"

namespace Core::Interface::ActionQueue {

// Deferred popups: features hand their actions to the queue under a priority name, and the
// queue runs them one at a time in the configured order once the state has been entered.
// Refused or dropped actions are terminated, so whoever awaits them goes on.
class IActionQueue {
public:
    virtual ~IActionQueue() = default;
    virtual void Enqueue(const std::string& priority, std::shared_ptr<IQueueAction> action) = 0;
    // Runs the action at once beside the action being drained when the queue is draining,
    // else queues it. Either way it is outside the per-state limit: Execute is for what the
    // player or the level asks for, Enqueue for pop-ups the game queues by itself.
    virtual void Execute(const std::string& priority, std::shared_ptr<IQueueAction> action) = 0;
};

}  // namespace Core::Interface::ActionQueue
