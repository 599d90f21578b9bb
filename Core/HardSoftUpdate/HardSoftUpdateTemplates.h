#pragma once

namespace Core::HardSoftUpdate {

// The update window's template, built in code in the look of the game.
class HardSoftUpdateTemplates {
public:
    HardSoftUpdateTemplates() = delete;

    // Registers it under its address (again after a registry reset).
    static void Register();
};

}  // namespace Core::HardSoftUpdate
