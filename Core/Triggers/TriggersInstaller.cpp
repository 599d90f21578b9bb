/*
 * Binds the built-in triggers and the manager that gathers them. A further trigger needs only a
 * binding behind Trigger, here or in another module, to be registered under its id.
 */
#include "Core/Triggers/TriggersInstaller.h"

#include "Core/Triggers/FocusTrigger.h"
#include "Core/Triggers/GameStateTriggers.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Container/Container.h"

namespace Core::Triggers {

namespace {

// One instance answers for both Trigger and T, so a lookup by class gives the object the manager
// holds.
template <class T>
void BindTrigger(Engine::Container::Container& container) {
    container.Bind<Trigger, T>().template To<T>().AsSingle();
}

}  // namespace

void TriggersInstaller::InstallBindings(Engine::Container::Container& container) {
    BindTrigger<ApplicationStartedTrigger>(container);
    BindTrigger<GameStateChangedTrigger>(container);
    BindTrigger<GameStateChangeTrigger>(container);
    BindTrigger<GameStateReadyTrigger>(container);
    BindTrigger<FocusTrigger>(container);
    // NonLazy builds the manager with the container's roots rather than at the first request.
    container.Bind<TriggerManager>().AsSingle().NonLazy();
}

}  // namespace Core::Triggers
