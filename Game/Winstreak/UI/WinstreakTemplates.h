#pragma once

namespace Game::Winstreak {

// The home widget and the welcome window of the win streak, built in code in the kit's
// look; campaign bundles name them by these addresses.
class WinstreakTemplates {
public:
    static constexpr const char* WidgetAddress = "Winstreak/Widget";
    static constexpr const char* WelcomeWindowAddress = "Winstreak/WelcomeWindow";
    static constexpr const char* LevelHintKey = "winstreak.widget.level";
    static constexpr const char* LevelsHintKey = "winstreak.widget.levels";

    static void Register();
};

}  // namespace Game::Winstreak
