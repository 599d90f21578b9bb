#pragma once

namespace Game::Quillon {

// The win screen and its reward element, built in code in the look of the game.
class WinScreenTemplates {
public:
    static constexpr const char* RewardAddress = "Quillon/WinScreenReward";
    // The chime of the screen's entrance ("Audio/Chime").
    static constexpr const char* ShowSound = "b7a10000000040000000000000000102";
    // The sound of a reward multiplied by a watched ad ("Audio/Multiplier").
    static constexpr const char* MultiplierSound = "b7a10000000040000000000000000133";

    WinScreenTemplates() = delete;

    // Registers the window under WinScreenModel::Address and the reward element under
    // RewardAddress (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
