#pragma once

namespace Game::Quillon {

// The level's settings window: the common layout with the retry and exit buttons.
class SettingsWindowTemplates {
public:
    SettingsWindowTemplates() = delete;

    // Registers the window under SettingsWindowModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
