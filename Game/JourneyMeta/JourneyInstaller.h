#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Game::JourneyMeta {

namespace View {
class ViewConfig;
}

// The home scene's installer of the journey map, with the map's view config.
class JourneyInstaller final : public Engine::Container::Installer {
public:
    explicit JourneyInstaller(std::shared_ptr<View::ViewConfig> config) : _config(std::move(config)) {}

    // The profile record's JSON key; the game registers it once at start (also done here).
    static void RegisterTypes();

    // The "Journey" cheats, for admin builds, in the application container (the cheat panel
    // lists the providers bound there).
    static void BindCheats(Engine::Container::Container& project);

    // The config, then JourneyManager and ViewManager, each one eager instance behind all its
    // interfaces and its own type.
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<View::ViewConfig> _config;
};

}  // namespace Game::JourneyMeta
