#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Core::GameState {
class GameStateConfig;
}
namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}
namespace Game::JourneyMeta::View {
class ViewConfig;
}

namespace Game::Meta {

// What the game's composition uses of the home state: its templates, and the installer of the
// home scene's container.
class MetaStateTemplates {
public:
    MetaStateTemplates() = delete;

    static constexpr const char* StateName = "MetaState";
    // The state's HUD template (GameStateConfig::HUD).
    static constexpr const char* HUD = "HUD/Meta";
    // Tabs of the home switch menu.
    static constexpr const char* HomeTabKey = "ui.tab.home";
    static constexpr const char* LeaderboardTabKey = "ui.tab.leaderboard";
    // The HUD's root of the features' widgets (IWidgetProvider).
    static constexpr const char* WidgetsRoot = Game::Interface::GameFlow::IWidgetProvider::HomeWidgetsRoot;

    // Registers the home HUD and the journey map's templates (again after a registry reset).
    static void Register();
    static void Unregister();

    // The home scene's container: MetaInstaller, then the journey map with its config, the
    // gameplay camera ("CameraGameplay") on the map's background colour when none is bound, and
    // the daily reward with the shipped settings.
    static void InstallScene(Engine::Container::Container& container,
                             std::shared_ptr<Game::JourneyMeta::View::ViewConfig> config);

    // The root of the home state's scene-context template: its container runs InstallScene
    // with the shipped map config, then `more` (the game's own home-scene bindings).
    static std::shared_ptr<Engine::Scene::GameObject> BuildContext(
        std::function<void(Engine::Container::Container&)> more = {});
    // The state's configuration: this HUD, the scene and scene context named, the audio.
    static std::shared_ptr<Core::GameState::GameStateConfig> StateConfig(
        std::string scene, std::string sceneContext, std::vector<std::string> audioConfigs);
};

}  // namespace Game::Meta
