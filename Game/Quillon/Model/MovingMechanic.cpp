/*
 * Advances a step's progress towards 1 and notifies listeners through SetMoveProgress, but leaves
 * changing the position to the caller once AdvanceMove answers true.
 */
#include "Game/Quillon/Model/MovingMechanic.h"

#include <algorithm>

namespace Game::Quillon {

using Game::Interface::Quillon::Direction;

void MovingMechanic::SetMoveProgress(float value) {
    _moveProgress = std::min(1.f, value);
    if (_onMoveUpdated.Count() > 0) _onMoveUpdated.Invoke(*this);
}

bool MovingMechanic::AdvanceMove(float delta) {
    if (_direction == Direction::None) return false;
    if (_position == _nextPosition) return true;
    if (_moveProgress >= 1.f) return true;
    float speed = Speed();
    // With a Speed of 200, a delta of 0.5 adds 0.25.
    if (speed > 0.f) SetMoveProgress(_moveProgress + delta / (speed / 100.f));
    return false;
}

}  // namespace Game::Quillon
