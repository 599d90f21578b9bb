/*
 * Lets callers that queue actions and the caller that drives state changes reach one and the same
 * queue object through separate interfaces.
 */
#include "Core/ActionQueue/ActionQueueInstaller.h"

#include "Core/ActionQueue/ActionQueue.h"
#include "Engine/Container/Container.h"

namespace Core::ActionQueue {

void ActionQueueInstaller::InstallBindings(Engine::Container::Container& container) {
    container
        .Bind<Core::Interface::ActionQueue::IActionQueue, Core::Interface::ActionQueue::IActionQueueExecutor,
              ActionQueue>()
        .To<ActionQueue>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Core::ActionQueue
