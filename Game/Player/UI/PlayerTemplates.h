#pragma once

namespace Game::Player::UI {

// The player window, its list element and the HUD's player widget, built in code in the
// kit's look.
class PlayerTemplates {
public:
    // The list element's template.
    static constexpr const char* ItemAddress = "game/player/playeritem";
    // The widget's template, placed on the home HUD.
    static constexpr const char* WidgetAddress = "Game/Player/PlayerWidget";

    static void Register();
};

}  // namespace Game::Player::UI
