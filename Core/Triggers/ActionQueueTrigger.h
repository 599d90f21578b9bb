#pragma once

#include <memory>

#include "Core/Triggers/Trigger.h"

namespace Core::Interface::ActionQueue {
class IActionQueue;
}

namespace Core::Triggers {

// A trigger whose callbacks open in their turn with the other deferred popups: each runs as
// a queued action under the priority name "Trigger" (beside the running action when the
// queue drains, else waiting in the queue; refused and dropped during a state change).
class ActionQueueTrigger : public Core::Events::HandlesEvents<ActionQueueTrigger, Trigger> {
public:
    void Inject(Engine::Container::Injector& injector) override;

protected:
    void Execute(const Callback& callback) override;

private:
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _actionQueue;
};

}  // namespace Core::Triggers
