#pragma once

#include <memory>

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}

namespace Core::Transitions {

// The loading screens' templates, built in code in the look of the game.
class TransitionTemplates {
public:
    TransitionTemplates() = delete;

    static constexpr const char* InitialScreen = "Core/Transitions/Templates/InitialScreen";
    static constexpr const char* LoadingScreen = "Core/Transitions/Templates/LoadingScreen";

    // Registers both with the template registry (again after a registry reset).
    static void Register();

    // Puts the initial screen up for the boot, inactive and kept across scene loads; it is
    // injected through the container before it wakes, and so registers itself with the UI
    // manager for the boot transition to find.
    static std::shared_ptr<Engine::Scene::GameObject> PlaceInitialScreen(
        Engine::Container::Container& container);
};

}  // namespace Core::Transitions
