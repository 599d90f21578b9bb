#pragma once

#include <cstdint>

namespace Game::Quillon {

// How the lose screen closed. Restart and LoseProgress are handled as a close.
enum class LoseWindowResult : std::int32_t {
    Revive = 0,
    ReviveForAd = 1,
    NoMoney = 2,
    Restart = 3,
    RestartLink = 4,
    LoseProgress = 5,
    Exit = 6,
};

}  // namespace Game::Quillon
