#pragma once

namespace Game::Tutorial::UI {

// The tutorial notice and the tutorial window, built in code in the look of the game.
class TutorialUITemplates {
public:
    TutorialUITemplates() = delete;

    // The localization key of the window's tap-to-continue label.
    static constexpr const char* TapToContinueKey = "tutorial.window.tap_to_continue";
    // The click sound's audio config, played when a tap closes the window.
    static constexpr const char* TapCloseSound = "b7a10000000040000000000000000101";

    // Registers them under their models' addresses (again after a registry reset).
    static void Register();
};

}  // namespace Game::Tutorial::UI
