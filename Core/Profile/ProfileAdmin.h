#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/Injector.h"

namespace Engine::Prefs {
class Preferences;
}

namespace Core::Profile {

class ProfileManager;

// The profile's developer cheats, one "!General" list: the user id (copy it, make a new one,
// go back to the device's; each stores the "System.Profile.ID" preference and saves) and the
// profile (copy its JSON, reset it). Bound as a cheat provider in admin builds only. The
// controls hold the manager weakly: a list kept after the manager is gone does nothing.
class ProfileAdmin final : public Core::Admin::ICheatProvider {
public:
    void Inject(Engine::Container::Injector& injector);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return -9; }

private:
    std::shared_ptr<ProfileManager> _manager;
    std::shared_ptr<Engine::Prefs::Preferences> _preferences;
};

}  // namespace Core::Profile
