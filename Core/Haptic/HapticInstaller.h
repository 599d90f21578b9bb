#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Haptic {

// Binds the one HapticManager behind IHapticManager and itself, made eagerly. BindCheats
// binds its cheats.
class HapticInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Haptic
