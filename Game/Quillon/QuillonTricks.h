#pragma once

#include <memory>

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}
namespace Game::CoreKernel::Tricks {
class TricksPanel;
}

namespace Game::Quillon {

// The boosters of the game's level scene.
class QuillonTricks {
public:
    static constexpr const char* ConfigAddress = "Tricks/TricksConfig";

    QuillonTricks() = delete;

    // Installs the tricks with the game's TricksConfig in the level scene, after
    // QuillonInstaller; nothing under an application without an item manager (a bare test).
    static void Install(Engine::Container::Container& level);
    // Puts the boosters panel with the game's trick buttons under the HUD node (the level
    // screen's "tricks_panel" anchor); null when the level has no tricks.
    static std::shared_ptr<Game::CoreKernel::Tricks::TricksPanel> AddPanel(
        const std::shared_ptr<Engine::Scene::GameObject>& node, Engine::Container::Container& level);
};

}  // namespace Game::Quillon
