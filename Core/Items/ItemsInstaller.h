#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Items {

// The item services, each one instance made at start-up: the default provider, the
// manager, the analytics tracker, the set-up (granting Items), the recharge manager, the
// initial grant of a new profile; BindCheats binds the cheat list "Items". The item
// configurations come from ItemsSettingsInstaller and the features' own installers.
class ItemsInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Items
