/*
 * Opens locked areas on a tap. OnClick either calls Open directly for a free lock or starts
 * OpenAfterAd, which awaits the ad and calls Open on success. The watching flag belongs to the
 * controller, so a running ad blocks ads for other locks too, while a free lock still opens.
 */
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicController.h"

#include "Core/Events/EventDispatcher.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceEvent.h"

namespace Game::Quillon {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::IAdvertPlacement;

void AdPlaceLockMechanicController::OnClick(const CellMechanicPtr& mechanic,
                                            Engine::Scene::Vec2Int /*position*/) {
    auto lock = ControllerCast<AdPlaceLockMechanic>(mechanic);
    if (!lock) return;
    if (lock->IsFree()) {
        Open(lock);
        return;
    }
    if (_watching) return;
    OpenAfterAd(shared_from_this(), lock).Forget();
}

Engine::Tasks::Task<> AdPlaceLockMechanicController::OpenAfterAd(
    std::shared_ptr<AdPlaceLockMechanicController> self, std::shared_ptr<AdPlaceLockMechanic> lock) {
    std::shared_ptr<IAdvertPlacement> placement;
    if (!self->_adverts || !self->_adverts->TryGetPlacement(REWARDED_PLACEMENT, placement) || !placement ||
        !placement->IsReady()) {
        co_return;
    }
    self->_watching = true;
    AdvertResult result = AdvertResult::Unknown;
    try {
        result = co_await placement->Watch();
    } catch (...) {
        // Without this reset a throwing ad would leave the flag set, and OnClick would ignore taps
        // on locks that are not free from then on.
        self->_watching = false;
        throw;
    }
    self->_watching = false;
    if (result == AdvertResult::Success) self->Open(lock);
}

bool AdPlaceLockMechanicController::Open(const std::shared_ptr<AdPlaceLockMechanic>& lock) {
    const CellMechanicPtr mechanic = lock;
    const Engine::Scene::Vec2Int cell = _board->Grid()->GetCellPosition(mechanic);
    // Also covers a lock that left the board during the ad or was opened already.
    if (cell == IQuillonGrid::NotFound) return false;
    _board->RemoveMechanic(mechanic, cell);
    for (const auto& spot : lock->TakeContent()) {
        // A lock found at (3, 1) returns content with offset (1, 0) to (4, 1).
        const Engine::Scene::Vec2Int target = cell + spot.Position;
        if (_board->Grid()->IsCellExists(target)) _board->PlaceRuntimeMechanic(spot.Mechanic, target);
    }
    _dispatcher->Dispatch(AdPlaceEvent(AdPlaceEvent::REMOVED));
    return true;
}

}  // namespace Game::Quillon
