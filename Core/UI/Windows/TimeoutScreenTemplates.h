#pragma once

namespace Core::UI {

// The timeout screen's template, built in code in the look of the game.
class TimeoutScreenTemplates {
public:
    TimeoutScreenTemplates() = delete;

    // Registers it under TimeoutScreenModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Core::UI
