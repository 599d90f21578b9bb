#pragma once

namespace Game::Quillon {

// The lose screen, built in code in the look of the game.
class LoseScreenTemplates {
public:
    // The root that other features' modules are placed into.
    static constexpr const char* ModulesRoot = "Modules";

    LoseScreenTemplates() = delete;

    // Registers the window under LoseScreenModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
