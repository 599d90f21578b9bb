#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Triggers {

// Binds the built-in triggers (ApplicationStartedTrigger, GameStateChangedTrigger,
// GameStateChangeTrigger, GameStateReadyTrigger, FocusTrigger), each behind Trigger and its
// own class, and the TriggerManager, made at once. Other modules bind their triggers behind
// Trigger in the same container before it resolves its roots. Needs the action queue.
class TriggersInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::Triggers
