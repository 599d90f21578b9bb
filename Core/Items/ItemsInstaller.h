#pragma once

#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Installer.h"

namespace Core::Items {

// The item services, each one instance made at start-up: the default provider, the
// manager, the analytics tracker, the set-up (granting Items), the recharge manager, the
// initial grant of a new profile and, in admin builds, the cheat list "Items". The item
// configurations come from ItemsSettingsInstaller and the features' own installers.
class ItemsInstaller : public Engine::Container::Installer {
public:
    explicit ItemsInstaller(bool admin = Core::Common::Constants::Admin()) : _admin(admin) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _admin;
};

}  // namespace Core::Items
