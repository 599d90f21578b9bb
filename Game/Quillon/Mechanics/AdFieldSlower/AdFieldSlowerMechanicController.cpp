/*
 * Runs the slow-down that slowers buy with an ad. PickUp turns the first tick of a touch into a
 * RunUse task, which checks the cooldown, then the free flag, then the ad, and ends in Complete or
 * Fail. Complete goes through the base class's Activate, which calls back into ActivateBooster to
 * add time and register this controller as a time modifier. The level-wide Tick counts that shared
 * time down and unregisters the controller.
 */
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicController.h"

#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerEvent.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/IAdFieldSlowerSensitive.h"

namespace Game::Quillon {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::IAdvertPlacement;

bool AdFieldSlowerMechanicController::CanApply(
    const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    return dynamic_cast<const IAdFieldSlowerSensitive*>(&mechanic) != nullptr;
}

float AdFieldSlowerMechanicController::TimeScale() const {
    return QuillonGameContext::AdFieldSlowerTimeScale;
}

void AdFieldSlowerMechanicController::Initialize() {
    BoosterMechanicController<AdFieldSlowerMechanic>::Initialize();
    if (!Level().board) return;
    for (const auto& spot : Level().board->Grid()->GetMechanicSpots<AdFieldSlowerMechanic>()) {
        if (!spot.Mechanic->IsFree()) UpdateAdState();
    }
}

void AdFieldSlowerMechanicController::PickUp(const std::shared_ptr<AdFieldSlowerMechanic>& held,
                                             const IQuillonGrid& grid, bool touched, float delta) {
    // The touched flag, not the booster's state, marks the visit: the model stays Idle while an ad
    // runs, so testing the state would start another use on each tick the piece stands there.
    if (touched && !held->IsTouched()) {
        held->SetTouched(true);
        RunUse(shared_from_this(), held).Forget();
    } else if (!touched) {
        held->SetTouched(false);
        held->Deactivate();
    }
    // A slower that Complete already moved to Recharging returns Idle here, so it is not despawned
    // twice.
    if (held->TickIdle(delta) == BoosterTickResult::Despawn) DespawnMechanic(held, grid);
}

// Static, with the shared_ptr parameters taken by value: the coroutine frame then owns the
// controller and the slower while the ad is awaited.
Engine::Tasks::Task<> AdFieldSlowerMechanicController::RunUse(
    std::shared_ptr<AdFieldSlowerMechanicController> self, std::shared_ptr<AdFieldSlowerMechanic> slower) {
    if (self->_cooldown > 0.f) {
        self->Fail();
        co_return;
    }
    if (slower->IsFree()) {
        if (const auto& board = self->Level().board) {
            for (const auto& spot : board->Grid()->GetMechanicSpots<AdFieldSlowerMechanic>().ToVector())
                spot.Mechanic->SetFreeState(false);
        }
        self->Complete(slower);
        co_return;
    }
    const bool paid = co_await self->TryShowAd();
    if (!paid) {
        self->Fail();
        co_return;
    }
    self->Complete(slower);
}

Engine::Tasks::Task<bool> AdFieldSlowerMechanicController::TryShowAd() {
    auto self = shared_from_this();
    std::shared_ptr<IAdvertPlacement> placement;
    if (!_adverts || !_adverts->TryGetPlacement(REWARDED_FIELD_AD, placement) || !placement ||
        !placement->IsReady()) {
        co_return false;
    }
    const AdvertResult result = co_await placement->Watch();
    co_return result == AdvertResult::Success;
}

void AdFieldSlowerMechanicController::Complete(const std::shared_ptr<AdFieldSlowerMechanic>& slower) {
    // A slower that left the board while the ad ran (the level ended) is not used.
    const auto& board = Level().board;
    const MechanicBoard::MechanicPtr mechanic = slower;
    if (board && board->Grid()->GetCellPosition(mechanic) == IQuillonGrid::NotFound) return;
    Activate(slower, slower->Position);
    // The piece may have left during the ad, and the next PickUp would then call Deactivate before
    // TickIdle, putting the slower back to Idle without despawning it. Ticking with 0 here takes
    // the despawn decision at once.
    if (board && slower->TickIdle(0.f) == BoosterTickResult::Despawn) DespawnMechanic(slower, *board->Grid());
}

void AdFieldSlowerMechanicController::ActivateBooster(AdFieldSlowerMechanic& slower) {
    // Added, not assigned: with Duration 5 and Cooldown 3, a use right as the cooldown ends finds
    // 2 seconds left and raises them to 7.
    _duration += slower.Duration();
    _cooldown += slower.Cooldown();
    if (Level().dispatcher)
        Level().dispatcher->Dispatch(AdFieldSlowerEvent(AdFieldSlowerEvent::ACTIVATE_AD_SLOWER));
    UpdateAdState();
    if (!_isActive) {
        _isActive = true;
        if (_host.Add) _host.Add(shared_from_this());
    }
}

void AdFieldSlowerMechanicController::Fail() {
    if (Level().dispatcher)
        Level().dispatcher->Dispatch(AdFieldSlowerEvent(AdFieldSlowerEvent::FAILED_ACTIVATE));
}

void AdFieldSlowerMechanicController::Tick(float delta) {
    BoosterMechanicController<AdFieldSlowerMechanic>::Tick(delta);
    if (_cooldown > 0.f) {
        _cooldown -= delta;
        if (_cooldown <= 0.f) _cooldown = 0.f;
    }
    if (_isActive) {
        _duration -= delta;
        if (_duration <= 0.f) Deactivate();
    }
}

void AdFieldSlowerMechanicController::Deactivate() {
    // The modifier list may hold the last reference.
    const auto keep = weak_from_this().lock();
    if (_host.Remove) _host.Remove(this);
    // Lets the next ActivateBooster add the controller to the host again.
    _isActive = false;
}

void AdFieldSlowerMechanicController::UpdateAdState() {
    std::shared_ptr<IAdvertPlacement> placement;
    if (!_adverts || !_adverts->TryGetPlacement(REWARDED_FIELD_AD, placement) || !placement) return;
    AdvertStatus status{};
    placement->IsReady(status);
    placement->Display(status);
}

}  // namespace Game::Quillon
