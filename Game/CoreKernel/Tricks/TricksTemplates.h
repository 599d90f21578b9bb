#pragma once

#include <functional>
#include <memory>

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::CoreKernel::Tricks {

class TrickButton;
class TricksPanel;

// The code-built boosters panel: a row of round trick buttons, each with its item icon, held
// amount, price, lock with its level, ad badge and a rim while it runs.
class TricksTemplates {
public:
    static constexpr const char* PanelAddress = "Tricks/TricksPanel";
    static constexpr const char* ButtonAddress = "Tricks/TrickButton";

    // Puts the game's button class on a button object (TrickButton unless a game derives one).
    using ButtonFactory =
        std::function<std::shared_ptr<TrickButton>(const std::shared_ptr<Engine::Scene::GameObject>&)>;

    TricksTemplates() = delete;

    // Registers both templates (again after a registry reset).
    static void Register(ButtonFactory button = {});

    // Builds the panel under `node` (the level HUD's "tricks_panel" anchor), filling it, and
    // injects it through the level's container, which spawns one button per trick.
    static std::shared_ptr<TricksPanel> AddPanel(const std::shared_ptr<Engine::Scene::GameObject>& node,
                                                 Engine::Container::Container& level);
};

}  // namespace Game::CoreKernel::Tricks
