#pragma once

#include "Core/Common/Device/Constants.h"
#include "Engine/Container/Installer.h"

namespace Core::Haptic {

// Binds the one HapticManager behind IHapticManager and itself, made eagerly. Admin builds
// also bind its cheats.
class HapticInstaller : public Engine::Container::Installer {
public:
    explicit HapticInstaller(bool admin = Core::Common::Constants::Admin()) : _admin(admin) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    bool _admin;
};

}  // namespace Core::Haptic
