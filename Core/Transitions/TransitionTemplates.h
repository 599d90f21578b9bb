#pragma once

namespace Core::Transitions {

// The loading screens' templates, built in code in the look of the game.
class TransitionTemplates {
public:
    TransitionTemplates() = delete;

    static constexpr const char* InitialScreen = "Core/Transitions/Templates/InitialScreen";
    static constexpr const char* LoadingScreen = "Core/Transitions/Templates/LoadingScreen";

    // Registers both with the template registry (again after a registry reset).
    static void Register();
};

}  // namespace Core::Transitions
