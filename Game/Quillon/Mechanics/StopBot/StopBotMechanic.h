/*
 * Holds the freeze length and an activation signal; the countdown lives in
 * StopBotMechanicController, not here.
 */
#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/IAdFieldSlowerSensitive.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// Freezes the bots and their spawners for Duration seconds.
class StopBotMechanic final : public BoosterMechanic, public IAdFieldSlowerSensitive {
public:
    explicit StopBotMechanic(int duration) : _duration(duration) {}

    std::string_view AnalyticsName() const override { return "BonusStopBot"; }
    // Whole seconds.
    int Duration() const { return _duration; }

    Engine::Runtime::Signal<>& OnActivated() { return _onActivated; }
    // Called by the controller last in an activation, so subscribers run when the freeze is
    // already in force.
    void ActivateMechanic() { _onActivated.Invoke(); }

private:
    // Fixed at construction; the controller counts down its own float copy.
    int _duration;
    Engine::Runtime::Signal<> _onActivated;
};

}  // namespace Game::Quillon
