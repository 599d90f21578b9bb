#pragma once

namespace Core::Admin::Panel {

// The cheat panel's template, built in code in the look of the game: a dimming veil, a white
// rounded panel with a "Cheats" title band and a close cross, and a clipped scroll view whose
// content the panel fills.
class CheatPanelTemplates {
public:
    CheatPanelTemplates() = delete;

    static constexpr float PanelWidth = 984.f;
    static constexpr float PanelHeight = 1680.f;
    static constexpr float TitleHeight = 160.f;

    static void Register();
    static void Unregister();
};

}  // namespace Core::Admin::Panel
