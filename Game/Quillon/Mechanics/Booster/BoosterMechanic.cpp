/*
 * Moves a booster between Idle, Activated and Recharging, and tells its controller through the
 * tick results when to take it off the board or bring it back.
 */
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

void BoosterMechanic::Activate() {
    if (_state != State::Idle) return;
    if (RespawnDelay < 1.f) {
        ++_spawnedCount;
    } else {
        _countdownTime = RespawnDelay;
    }
    _state = State::Activated;
}

void BoosterMechanic::Deactivate() {
    if (_state == State::Activated) _state = State::Idle;
}

BoosterTickResult BoosterMechanic::TickIdle(float /*delta*/) {
    if (_state != State::Activated) return BoosterTickResult::Idle;
    if (RespawnDelay > 0.f || IsDepleted()) {
        _state = State::Recharging;
        return BoosterTickResult::Despawn;
    }
    return BoosterTickResult::Idle;
}

BoosterTickResult BoosterMechanic::TickRecharge(float delta) {
    if (_state != State::Recharging) return BoosterTickResult::Idle;
    // With 2 seconds left and a delta of 0.5, the fourth call reaches 0 and returns Spawn.
    if (_countdownTime - delta > 0.f) {
        _countdownTime -= delta;
        return BoosterTickResult::Idle;
    }
    _countdownTime = 0.f;
    ++_spawnedCount;
    _state = State::Idle;
    return BoosterTickResult::Spawn;
}

void BoosterMechanic::PostponeReturn() {
    if (_state != State::Idle) return;
    // Undoes the count TickRecharge made just before, so a failed return does not use up
    // RespawnLimit.
    --_spawnedCount;
    _countdownTime = RespawnDelay;
    _state = State::Recharging;
}

}  // namespace Game::Quillon
