#pragma once

namespace Game::Quit {

// The quit window's template, built in code in the look of the game.
class QuitTemplates {
public:
    QuitTemplates() = delete;

    // Registers it under QuitWindowModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quit
