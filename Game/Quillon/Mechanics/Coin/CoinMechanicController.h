#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Manager/ICoreRewardProvider.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// Picks up the coins the piece reaches or a paint mark covers, and pays their sum as one
// hard-currency reward with the win.
class CoinMechanicController final : public ICoreRewardProvider {
public:
    explicit CoinMechanicController(Core::Interface::Items::ItemReference hard) : _hard(std::move(hard)) {}
    // The item the collected coins pay out in.
    const Core::Interface::Items::ItemReference& Currency() const { return _hard; }

    // "CoinEvent.COLLECTED" with the coin's cell.
    Engine::Runtime::Signal<Engine::Scene::Vec2Int>& OnCollected() { return _onCollected; }

    // Sets each coin's position to its cell.
    void Initialize(const IQuillonGrid& grid);
    // Collects the coin when the piece stands on its cell or a paint mark lies there. The
    // coin is held for the call: taking it off its cell may drop the last other owner. On the
    // level's board the coin leaves through the board, and its view with it; a bare grid has
    // no view to follow.
    void Tick(const std::shared_ptr<CoinMechanic>& coin, MechanicBoard& board,
              Engine::Scene::Vec2Int playerPosition);
    void Tick(const std::shared_ptr<CoinMechanic>& coin, const IQuillonGrid& grid,
              Engine::Scene::Vec2Int playerPosition);

    int CollectedCoins() const { return _collectedCoins; }
    std::vector<CoreReward> Rewards() const override;
    std::string_view RewardSource() const override { return "coins"; }

private:
    void Collect(const std::shared_ptr<CoinMechanic>& coin, const IQuillonGrid& grid, MechanicBoard* board,
                 Engine::Scene::Vec2Int playerPosition);

    Core::Interface::Items::ItemReference _hard;
    int _collectedCoins = 0;
    Engine::Runtime::Signal<Engine::Scene::Vec2Int> _onCollected;
};

}  // namespace Game::Quillon
