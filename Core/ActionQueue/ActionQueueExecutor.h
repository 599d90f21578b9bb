#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "Core/Interface/ActionQueue/IQueueAction.h"
#include "Engine/Container/Container.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::ActionQueue {

// Runs the action being drained and those that join it, under one cancellation. Completes
// when the last of them has ended: failed with the first error or cancellation, else
// successfully.
class ActionQueueExecutor : public std::enable_shared_from_this<ActionQueueExecutor> {
public:
    // Actions are injected through the given scene container (held weakly); with none given
    // they run as they are.
    ActionQueueExecutor(Engine::Tasks::CancellationToken token,
                        std::weak_ptr<Engine::Container::Container> scene = {}, bool injects = false)
        : _token(std::move(token)), _scene(std::move(scene)), _injects(injects) {}

    // Injects the action through the scene container and starts it, unobserved. When that
    // container is gone by now the action is terminated instead: run without its services
    // it would act on nothing, or on another scene's.
    void Execute(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action);
    Engine::Tasks::Task<> Completion() const { return _completion.Task(); }
    const std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>>& Actions() const {
        return _actions;
    }

private:
    Engine::Tasks::Task<> Run(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action);
    void Record(std::exception_ptr error);
    std::shared_ptr<Engine::Container::Container> LiveScene() const;

    std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>> _actions;
    Engine::Tasks::CompletionSource<> _completion;
    Engine::Tasks::CancellationToken _token;
    std::weak_ptr<Engine::Container::Container> _scene;
    bool _injects;
    std::exception_ptr _exception;
};

}  // namespace Core::ActionQueue
