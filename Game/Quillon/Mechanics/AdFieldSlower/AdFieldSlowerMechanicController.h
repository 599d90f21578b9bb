#pragma once

#include <memory>

#include "Core/Interface/Advert/IAdvertManager.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Manager/ITimeModifier.h"
#include "Game/Quillon/Manager/TimeModifierHost.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanicController.h"

namespace Game::Quillon {

// Slows the bots, their spawners, the hatches and the stop-bot booster to
// AdFieldSlowerTimeScale while a bought slow-down runs. A touch only starts a use: the
// slower activates (and, with a respawn delay, leaves) when a rewarded ad of
// "rewarded_field_ad" pays out or the slower is free; during the cooldown, or when the ad
// fails, "AdFieldSlowerEvent.FAILED_ACTIVATE" is sent and the slower stays as it was. The
// slow-down and cooldown are shared by every slower of the level and count down once
// per level tick in the controller-wide tick. Always owned by a shared_ptr.
class AdFieldSlowerMechanicController final
    : public BoosterMechanicController<AdFieldSlowerMechanic>,
      public ITimeModifier,
      public std::enable_shared_from_this<AdFieldSlowerMechanicController> {
public:
    static constexpr const char* REWARDED_FIELD_AD = "rewarded_field_ad";

    void SetModifierHost(TimeModifierHost host) { _host = std::move(host); }
    void SetAdvertManager(std::shared_ptr<Core::Interface::Advert::IAdvertManager> adverts) {
        _adverts = std::move(adverts);
    }

    bool CanApply(const Game::Interface::Quillon::ICellMechanic& mechanic) const override;
    float TimeScale() const override;

    // The slowers learn their cells; the ad offer is reported once per slower that is not free.
    void Initialize() override;
    using BoosterMechanicController<AdFieldSlowerMechanic>::Tick;
    // The boosters' recharge, then the cooldown and the slow-down.
    void Tick(float delta) override;
    void Deactivate();
    // Reports the ad offer as shown, with the placement's readiness.
    void UpdateAdState();

    bool IsSlowing() const { return _isActive; }
    float RemainingTime() const { return _duration; }
    float RemainingCooldown() const { return _cooldown; }

protected:
    void PickUp(const std::shared_ptr<AdFieldSlowerMechanic>& held, const IQuillonGrid& grid, bool touched,
                float delta) override;
    // The use's effect: adds the slower's duration and cooldown.
    void ActivateBooster(AdFieldSlowerMechanic& slower) override;

private:
    static Engine::Tasks::Task<> RunUse(std::shared_ptr<AdFieldSlowerMechanicController> self,
                                        std::shared_ptr<AdFieldSlowerMechanic> slower);
    Engine::Tasks::Task<bool> TryShowAd();
    void Complete(const std::shared_ptr<AdFieldSlowerMechanic>& slower);
    void Fail();

    TimeModifierHost _host;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _adverts;
    float _duration = 0.f;
    bool _isActive = false;
    float _cooldown = 0.f;
};

}  // namespace Game::Quillon
