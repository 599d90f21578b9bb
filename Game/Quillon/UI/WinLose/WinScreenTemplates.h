#pragma once

namespace Game::Quillon {

// The win screen and its reward element, built in code in the look of the game.
class WinScreenTemplates {
public:
    static constexpr const char* RewardAddress = "Quillon/WinScreenReward";

    WinScreenTemplates() = delete;

    // Registers the window under WinScreenModel::Address and the reward element under
    // RewardAddress (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
