#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// A pick-up whose slow-down of the bots and spawners is paid for with a rewarded ad (or
// given for free once, by a tutorial).
class AdFieldSlowerMechanic final : public BoosterMechanic {
public:
    AdFieldSlowerMechanic(float duration, float cooldown) : _duration(duration), _cooldown(cooldown) {}

    std::string_view AnalyticsName() const override { return "AdFieldSlower"; }
    // Seconds of slow-down one use adds.
    float Duration() const { return _duration; }
    // Seconds one use adds before the next use is allowed.
    float Cooldown() const { return _cooldown; }

    bool IsFree() const { return _isFree; }
    // Raises UpdateFreeState with the new value, also when it did not change.
    void SetFreeState(bool isFree) {
        _isFree = isFree;
        _updateFreeState.Invoke(isFree);
    }
    Engine::Runtime::Signal<bool>& UpdateFreeState() { return _updateFreeState; }

    // The piece (or a booster-activating mark) is on the slower: a use starts only on entry.
    bool IsTouched() const { return _touched; }
    void SetTouched(bool touched) { _touched = touched; }

private:
    float _duration;
    float _cooldown;
    bool _isFree = false;
    bool _touched = false;
    Engine::Runtime::Signal<bool> _updateFreeState;
};

}  // namespace Game::Quillon
