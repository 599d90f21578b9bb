#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Manager/ITimeModifier.h"
#include "Game/Quillon/Manager/TimeModifierHost.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanicController.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"

namespace Game::Quillon {

// Freezes every stop-bot sensitive mechanic (time scale 0) from an activation for the
// booster's Duration of level time; a new activation restarts the freeze. The countdown
// runs on the controller-wide tick, which no time modifier scales. Always owned by a
// shared_ptr (it adds itself to the level's modifiers).
class StopBotMechanicController final : public BoosterMechanicController<StopBotMechanic>,
                                        public ITimeModifier,
                                        public std::enable_shared_from_this<StopBotMechanicController> {
public:
    void SetModifierHost(TimeModifierHost host) { _host = std::move(host); }

    bool CanApply(const Game::Interface::Quillon::ICellMechanic& mechanic) const override;
    float TimeScale() const override { return 0.f; }

    using BoosterMechanicController<StopBotMechanic>::Tick;
    // The recharge of the boosters, then the freeze countdown.
    void Tick(float delta) override;
    // Ends a running freeze.
    void Deactivate();

    bool IsFreezing() const { return _isActive; }
    float RemainingTime() const { return _duration; }
    // True when a freeze starts, false when it ends: the bot views show their frozen look.
    Engine::Runtime::Signal<bool>& OnFreezeChanged() { return _onFreezeChanged; }

protected:
    void ActivateBooster(StopBotMechanic& booster) override;

private:
    TimeModifierHost _host;
    float _duration = 0.f;
    bool _isActive = false;
    Engine::Runtime::Signal<bool> _onFreezeChanged;
};

}  // namespace Game::Quillon
