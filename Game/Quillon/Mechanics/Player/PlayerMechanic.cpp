/*
 * Keeps the piece's step time and the countdown of a speed-up. The value is a duration, so a
 * smaller one moves the piece faster.
 */
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

float PlayerMechanic::Speed() const {
    return static_cast<float>(_speedUpCellCount >= 1 ? _speedUpValue : QuillonGameContext::PlayerSpeed);
}

void PlayerMechanic::ActivateSpeedUp(int cellCount, int speedPercent) {
    // Wide: the percent is level data and may be anything.
    const std::int64_t speed = QuillonGameContext::PlayerSpeed;
    // At a PlayerSpeed of 20, 100 % gives 0, which the clamp raises to 1; -50 % gives 30, a slower
    // piece.
    const std::int64_t step = speed - (static_cast<std::int64_t>(speedPercent) * speed) / 100;
    _speedUpCellCount = cellCount;
    _speedUpValue =
        static_cast<int>(std::clamp<std::int64_t>(step, MinSpeedUpStepTime, std::numeric_limits<int>::max()));
    _updateSpedUpState.Invoke(true);
}

void PlayerMechanic::ConsumeSpeedUpCell() {
    // Without this guard the end of the speed-up would be announced again on later steps.
    if (_speedUpCellCount < 1) return;
    --_speedUpCellCount;
    if (_speedUpCellCount == 0) _updateSpedUpState.Invoke(false);
}

}  // namespace Game::Quillon
