#pragma once

namespace Game::Quillon {

// The level's settings window, built in code in the look of the game.
class SettingsWindowTemplates {
public:
    SettingsWindowTemplates() = delete;

    // Registers the window under SettingsWindowModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
