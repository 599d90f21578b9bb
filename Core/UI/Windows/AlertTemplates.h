#pragma once

namespace Core::UI {

// The kit's alert, confirm and prompt templates, built in code in the look of the game: a
// dimming veil, a white rounded panel with a title band, the description, a "Content" root
// for injected modules, the buttons and a close cross.
class AlertTemplates {
public:
    AlertTemplates() = delete;

    // Registers the three templates under their models' addresses (again after a reset).
    static void Register();
    static void Unregister();
};

}  // namespace Core::UI
