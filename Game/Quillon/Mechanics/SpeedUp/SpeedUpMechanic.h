/*
 * Holds the two numbers of a speed-up and a signal for its activation. The controller gives the
 * numbers to the piece first and then calls ActivateMechanic.
 */
#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// Makes the cleaner piece faster for a number of cells.
class SpeedUpMechanic final : public BoosterMechanic {
public:
    SpeedUpMechanic(int speedUpCellCount, int speedUpPercent)
        : _speedUpCellCount(speedUpCellCount), _speedUpPercent(speedUpPercent) {}

    std::string_view AnalyticsName() const override { return "BonusSpeedUp"; }
    int SpeedUpCellCount() const { return _speedUpCellCount; }
    int SpeedUpPercent() const { return _speedUpPercent; }

    Engine::Runtime::Signal<>& OnActivated() { return _onActivated; }
    // Only notifies listeners; the piece is sped up by the controller, and this fires even when
    // there is no piece.
    void ActivateMechanic() { _onActivated.Invoke(); }

private:
    int _speedUpCellCount;
    int _speedUpPercent;
    Engine::Runtime::Signal<> _onActivated;
};

}  // namespace Game::Quillon
