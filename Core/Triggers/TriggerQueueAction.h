#pragma once

#include <functional>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::Triggers {

// Runs one trigger callback as a queued action and completes at once.
class TriggerQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit TriggerQueueAction(std::function<void()> action) : _action(std::move(action)) {}

    const std::function<void()>& Action() const { return _action; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken) override {
        if (_action) _action();
        return Engine::Tasks::CompletedTask();
    }

private:
    std::function<void()> _action;
};

}  // namespace Core::Triggers
