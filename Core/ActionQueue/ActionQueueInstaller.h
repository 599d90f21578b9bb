#pragma once

#include "Engine/Container/Installer.h"

namespace Core::ActionQueue {

// Binds the one ActionQueue, made at once, behind IActionQueue, IActionQueueExecutor and
// itself (its late tick and disposal come with it). Needs an ActionPriorityConfig
// (ActionQueueSettingsInstaller) and the game-state holder.
class ActionQueueInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Core::ActionQueue
