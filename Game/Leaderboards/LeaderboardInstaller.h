#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Leaderboards {

// The leaderboard service's client, set up after the profile, and its record classes.
class LeaderboardInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

}  // namespace Game::Leaderboards
