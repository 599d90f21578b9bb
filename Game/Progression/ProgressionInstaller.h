#pragma once

#include "Engine/Container/Installer.h"

namespace Engine::Container {
class Container;
}

namespace Game::Progression {

// The level progression: ProgressionManager behind its interfaces, created with the
// container (BindCheats: its cheats). The container must offer an
// IProgressionConfig, the profile service and the event dispatcher.
class ProgressionInstaller : public Engine::Container::Installer {
public:
    // The profile record classes; idempotent.
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Game::Progression
