#pragma once

#include <memory>

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}
namespace Game::CoreKernel::Tricks {
class TricksConfig;
class TricksPanel;
}  // namespace Game::CoreKernel::Tricks

namespace Game::Quillon {

// The boosters of the game's level scene.
class QuillonTricks {
public:
    static constexpr const char* ConfigAddress = "Tricks/TricksConfig";

    QuillonTricks() = delete;

    // Installs the tricks with the game's TricksConfig in the level scene, after
    // QuillonInstaller; nothing under an application without an item manager (a bare test).
    static void Install(Engine::Container::Container& level);
    // The same with a config read before (once for every level).
    static void Install(Engine::Container::Container& level,
                        std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> config);
    // The game's TricksConfig asset (with the trick types it names registered).
    static std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> ReadConfig();
    // Puts the boosters panel with the game's trick buttons under the HUD node (the level
    // screen's "tricks_panel" anchor); null when the level has no tricks.
    static std::shared_ptr<Game::CoreKernel::Tricks::TricksPanel> AddPanel(
        const std::shared_ptr<Engine::Scene::GameObject>& node, Engine::Container::Container& level);
};

}  // namespace Game::Quillon
