/*
 * Carries the stop time and an activation signal, but touches no hatch itself.
 * StopBlockersMechanicController reads Duration, stops the hatches and then calls ActivateMechanic
 * to tell the signal's subscribers.
 */
#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// Stops every hatch of the board for a while.
class StopBlockersMechanic final : public BoosterMechanic {
public:
    explicit StopBlockersMechanic(float duration) : _duration(duration) {}

    std::string_view AnalyticsName() const override { return "BonusStopBlockers"; }
    float Duration() const { return _duration; }

    Engine::Runtime::Signal<>& OnActivated() { return _onActivated; }
    void ActivateMechanic() { _onActivated.Invoke(); }

private:
    float _duration;
    Engine::Runtime::Signal<> _onActivated;
};

}  // namespace Game::Quillon
