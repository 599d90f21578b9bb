#pragma once

namespace Game::RateUs {

// The rate-us and tech-support windows' templates, built in code in the look of the game.
class RateUsTemplates {
public:
    RateUsTemplates() = delete;

    // Registers both under their default addresses (again after a registry reset).
    static void Register();
};

}  // namespace Game::RateUs
