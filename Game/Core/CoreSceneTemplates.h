#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Game/Quillon/Mechanics/Bot/BotConfig.h"

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}
namespace Game::CoreKernel::Tricks {
class TricksConfig;
}
namespace Game::Quillon {
class QuillonAudioNotificationConfig;
}

namespace Game::LevelPlay {

// The level scene of the level-play state: the scene-context template whose container binds
// the state's context and controller (CoreInstaller), the two cameras under their ids
// ("CameraGameplay" for the board, "CameraUI" for the interface), the puzzle (its installer,
// the board view and input, the win and lose flows, the level's audio and haptics, the board
// player) and the gameplay contract, and the HUD's template.
class CoreSceneTemplates {
public:
    static constexpr const char* Context = "Game/CoreStateContext";

    CoreSceneTemplates() = delete;

    // The level's shipped tuning, read once and shared by every level entry.
    struct LevelSettings {
        std::vector<Game::Quillon::BotConfig> botConfigs;
        std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> tricks;
        // Null: the level plays no notification sounds.
        std::shared_ptr<Game::Quillon::QuillonAudioNotificationConfig> audioNotifications;
    };
    // The bots' tuning ("Quillon/BotConfigs", the built-in one when it cannot be read), the
    // boosters ("Tricks/TricksConfig") and the level's notification sounds
    // ("Audio/LevelNotifications").
    static std::shared_ptr<const LevelSettings> ReadLevelSettings();

    struct Hooks {
        // Adds the state's view pool and canvases to the template's root.
        std::function<void(const std::shared_ptr<Engine::Scene::GameObject>&)> addUI;
        // Binds what the composition adds to the level scene's container: after the context
        // and the cameras, before the puzzle, so that a view bound here (the level's start
        // notices) is the one the puzzle takes.
        std::function<void(Engine::Container::Container&)> install;
        // The tuning every level scene gets; none: read once by Register.
        std::shared_ptr<const LevelSettings> settings;
    };
    // Registers the scene-context template and the HUD's template (again after a reset).
    static void Register(Hooks hooks);
    static void Unregister();

    // The puzzle's bindings of one level scene, after the context and the cameras.
    static void InstallLevel(Engine::Container::Container& container, const LevelSettings& settings);
};

}  // namespace Game::LevelPlay
