/*
 * Checks a coin against the piece's cell and the paint on the coin's own cell, and adds its amount
 * to a running total. Both Tick overloads end in Collect, which finds the cell through the
 * position held in the coin; Initialize sets that position from the grid. The total stays in the
 * controller until Rewards turns it into a payout.
 */
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"

#include <limits>

#include "Core/Items/ConsumablePack.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;

void CoinMechanicController::Initialize(const IQuillonGrid& grid) {
    for (const auto& spot : grid.GetMechanicSpots<CoinMechanic>()) spot.Mechanic->Position = spot.Position;
}

void CoinMechanicController::Tick(const std::shared_ptr<CoinMechanic>& coin, MechanicBoard& board,
                                  Engine::Scene::Vec2Int playerPosition) {
    Collect(coin, *board.Grid(), &board, playerPosition);
}

void CoinMechanicController::Tick(const std::shared_ptr<CoinMechanic>& coin, const IQuillonGrid& grid,
                                  Engine::Scene::Vec2Int playerPosition) {
    Collect(coin, grid, nullptr, playerPosition);
}

void CoinMechanicController::Collect(const std::shared_ptr<CoinMechanic>& coin, const IQuillonGrid& grid,
                                     MechanicBoard* board, Engine::Scene::Vec2Int playerPosition) {
    // The copy keeps it alive through the listeners.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    std::shared_ptr<CoinMechanic> held = coin;
    // With no cell here the piece can still collect the coin by position, but paint cannot, and
    // nothing is removed.
    const auto cell = grid.Item(held->Position);
    const bool reached =
        playerPosition == held->Position || (cell && cell->HasMechanic(CellMechanicProperty::Paint));
    if (!reached) return;
    // Level data may ask for any amount; the sum saturates instead of wrapping.
    const long long sum = static_cast<long long>(_collectedCoins) + held->Amount();
    // With 2147483640 collected, a coin of 10 sums to 2147483650 and is stored as 2147483647.
    _collectedCoins = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    // Copied before the listeners run, so the removal keeps this cell even if one of them changes
    // the coin's position.
    const Engine::Scene::Vec2Int position = held->Position;
    _onCollected.Invoke(position);
    if (board && cell) {
        board->RemoveMechanic(held, position);
    } else if (cell) {
        cell->RemoveMechanic(held);
    }
    if (auto spawner = held->Spawner()) spawner->Reset();
}

std::vector<CoreReward> CoinMechanicController::Rewards() const {
    // With nothing collected the list is empty, rather than holding a pack of 0.
    if (_collectedCoins == 0) return {};
    CoreReward reward;
    reward.Packs.push_back(std::make_shared<Core::Items::ConsumablePack>(_hard, _collectedCoins));
    reward.Special = true;
    return {reward};
}

}  // namespace Game::Quillon
