#pragma once

#include <memory>
#include <string>

#include "Engine/Container/Installer.h"

namespace Game::Leaderboards {

class BehaviourConfig;

// The leaderboard service's client (set up after the profile), the bot machine, the model
// factory and the record classes.
class LeaderboardInstaller : public Engine::Container::Installer {
public:
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;
};

// The bots' behaviour curves, bound when there are any; without them bots move in a
// straight line.
class LeaderboardSettingsInstaller : public Engine::Container::Installer {
public:
    explicit LeaderboardSettingsInstaller(std::shared_ptr<BehaviourConfig> behaviours = nullptr)
        : _behaviours(std::move(behaviours)) {}

    // The "config" asset at the address; a missing one binds nothing, an unreadable one is
    // logged and binds nothing.
    static LeaderboardSettingsInstaller FromAsset(const std::string& address);

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<BehaviourConfig> _behaviours;
};

}  // namespace Game::Leaderboards
