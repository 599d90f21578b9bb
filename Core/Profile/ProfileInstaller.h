#pragma once

#include "Engine/Container/Installer.h"

namespace Core::Profile {

// Binds the profile: the ProfileManager behind IProfileManager and its own class (its late
// tick and quit handler come with the injection) and the ProfileLoader through the set-up
// factory, made at once; BindCheats binds its cheats (ProfileAdmin behind ICheatProvider).
// Registers the record classes of this module first, so that a stored profile finds them.
// Profile initializers are bound by their own modules.
class ProfileInstaller : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
    // The cheats, for admin builds.
    static void BindCheats(Engine::Container::Container& container);
};

}  // namespace Core::Profile
