#pragma once

#include <memory>
#include <vector>

#include "Engine/Container/Installer.h"

namespace Core::GameState {
class GameStateConfig;
}

namespace Game::App {

// The game's module-wide services in the application container, in this order: the starter
// and the state gateway behind their interfaces; the environment, loading and marketing
// trackers, made at once; the two profile migrations; the lives notification scheduler,
// made at once; the offer teaser factories (none yet); and the game-state configurations,
// one per state, in list order.
class GameInstaller final : public Engine::Container::Installer {
public:
    // The scenes of the states, as the composition registers them with the scene manager.
    static constexpr const char* CoreScene = "Core";
    static constexpr const char* LevelEditorScene = "LevelEditor";
    static constexpr const char* MetaScene = "Meta";
    static constexpr const char* MetaContext = "Game/MetaStateContext";
    // The states' audio configuration (their music loop).
    static constexpr const char* StateAudio = "Audio/HomeAudio";

    explicit GameInstaller(std::vector<std::shared_ptr<::Core::GameState::GameStateConfig>> stateConfigs)
        : _stateConfigs(std::move(stateConfigs)) {}

    void InstallBindings(Engine::Container::Container& container) override;

    // Admin builds only: the game's general, environment, reward and time cheats, each one
    // instance behind the cheat provider contract and its own class.
    static void InstallAdmin(Engine::Container::Container& container);

    // The states of the game with their scenes, scene contexts, HUDs and audio.
    static std::vector<std::shared_ptr<::Core::GameState::GameStateConfig>> StateConfigs();

private:
    std::vector<std::shared_ptr<::Core::GameState::GameStateConfig>> _stateConfigs;
};

}  // namespace Game::App
