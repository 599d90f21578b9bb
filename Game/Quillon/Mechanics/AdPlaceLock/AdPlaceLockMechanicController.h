#pragma once

#include <memory>

#include "Core/Interface/Advert/IAdvertManager.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/IMechanicClickController.h"
#include "Game/Quillon/Mechanics/MechanicController.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Quillon {

// Opens an ad-locked area on a tap of its cell: a free lock at once, any other after a
// rewarded ad of "rewarded_field_ad" that pays out. Opening takes the lock off its cell
// (its view plays the destroy effect over the rectangle), gives its content back to the
// cells at the lock's cell plus each offset, and sends "AdPlaceEvent.REMOVED". One tap
// runs one ad at a time. Always owned by a shared_ptr.
class AdPlaceLockMechanicController final
    : public MechanicController<AdPlaceLockMechanic>,
      public IMechanicClickController,
      public std::enable_shared_from_this<AdPlaceLockMechanicController> {
public:
    static constexpr const char* REWARDED_PLACEMENT = "rewarded_field_ad";

    AdPlaceLockMechanicController(std::shared_ptr<MechanicBoard> board,
                                  std::shared_ptr<Core::Events::EventDispatcher> dispatcher)
        : _board(std::move(board)), _dispatcher(std::move(dispatcher)) {}

    void SetAdvertManager(std::shared_ptr<Core::Interface::Advert::IAdvertManager> adverts) {
        _adverts = std::move(adverts);
    }

    void Initialize() override {}
    void OnClick(const CellMechanicPtr& mechanic, Engine::Scene::Vec2Int position) override;
    // Takes the lock off the board and returns its content; false when it is not on the board.
    bool Open(const std::shared_ptr<AdPlaceLockMechanic>& lock);
    bool IsWatching() const { return _watching; }

protected:
    void TickMechanic(const std::shared_ptr<AdPlaceLockMechanic>& /*lock*/, float /*delta*/) override {}

private:
    static Engine::Tasks::Task<> OpenAfterAd(std::shared_ptr<AdPlaceLockMechanicController> self,
                                             std::shared_ptr<AdPlaceLockMechanic> lock);

    std::shared_ptr<MechanicBoard> _board;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _adverts;
    bool _watching = false;
};

}  // namespace Game::Quillon
