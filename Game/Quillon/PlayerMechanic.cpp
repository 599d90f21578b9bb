/*
 * Replaces the base speed with an activated value for a counted number of cells; listeners get
 * false when the last one is consumed.
 */
#include "Game/Quillon/PlayerMechanic.h"

#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon {

float PlayerMechanic::Speed() const {
    return static_cast<float>(_speedUpCellCount >= 1 ? _speedUpValue : QuillonGameContext::PlayerSpeed);
}

void PlayerMechanic::ActivateSpeedUp(int cellCount, int speedPercent) {
    const int speed = QuillonGameContext::PlayerSpeed;
    _speedUpCellCount = cellCount;
    // Integer maths: a base of 250 and 30 percent give 250 - 7500 / 100 = 175.
    _speedUpValue = speed - (speedPercent * speed) / 100;
    _updateSpedUpState.Invoke(true);
}

void PlayerMechanic::ConsumeSpeedUpCell() {
    if (_speedUpCellCount < 1) return;
    --_speedUpCellCount;
    if (_speedUpCellCount == 0) _updateSpedUpState.Invoke(false);
}

}  // namespace Game::Quillon
