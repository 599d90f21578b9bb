/*
 * Hands each bound callback to the action queue instead of calling it. Inject must run before the
 * first firing, since it supplies the queue. The callback is copied into its action, so unbinding
 * afterwards does not withdraw it.
 */
#include "Core/Triggers/ActionQueueTrigger.h"

#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Triggers/TriggerActionPriorities.h"
#include "Core/Triggers/TriggerQueueAction.h"
#include "Engine/Container/Injector.h"

namespace Core::Triggers {

void ActionQueueTrigger::Inject(Engine::Container::Injector& injector) {
    _actionQueue = injector.Get<Core::Interface::ActionQueue::IActionQueue>();
}

void ActionQueueTrigger::Execute(const Callback& callback) {
    _actionQueue->Execute(Core::Interface::Triggers::TriggerActionPriorities::Trigger,
                          std::make_shared<TriggerQueueAction>(callback));
}

}  // namespace Core::Triggers
