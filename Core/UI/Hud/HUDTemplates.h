#pragma once

namespace Core::UI {

// The kit's HUD template, built in code in the look of the game.
class HUDTemplates {
public:
    HUDTemplates() = delete;

    // Registers the top-bar HUD under TopBarHUD::Address (again after a registry reset).
    static void Register();
};

}  // namespace Core::UI
