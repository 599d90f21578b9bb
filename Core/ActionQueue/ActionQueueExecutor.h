#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Core/Interface/ActionQueue/IQueueAction.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::ActionQueue {

// Runs the action being drained and those that join it, under one cancellation. Completes
// when the last of them has ended: failed with the first error or cancellation, else
// successfully.
class ActionQueueExecutor : public std::enable_shared_from_this<ActionQueueExecutor> {
public:
    explicit ActionQueueExecutor(Engine::Tasks::CancellationToken token) : _token(std::move(token)) {}

    // Injects the action through the current scene's container and starts it, unobserved.
    void Execute(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action);
    Engine::Tasks::Task<> Completion() const { return _completion.Task(); }
    const std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>>& Actions() const {
        return _actions;
    }

private:
    Engine::Tasks::Task<> Run(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action);
    void Record(std::exception_ptr error);

    std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>> _actions;
    Engine::Tasks::CompletionSource<> _completion;
    Engine::Tasks::CancellationToken _token;
    std::exception_ptr _exception;
};

}  // namespace Core::ActionQueue
