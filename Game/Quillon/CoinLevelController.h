#pragma once

#include <memory>
#include <utility>

#include "Game/Quillon/CoinMechanicController.h"
#include "Game/Quillon/IQuillonGrid.h"
#include "Game/Quillon/PlayerMechanic.h"

namespace Game::Quillon {

// Runs the coin pick-ups in the level's tick: the coins learn their cells when the level
// initialises, and each tick collects a coin the piece stands on (or a paint mark covers).
// The grid is the level's and is held weakly.
class CoinLevelController {
public:
    CoinLevelController(std::shared_ptr<CoinMechanicController> coins, std::weak_ptr<const IQuillonGrid> grid)
        : _coins(std::move(coins)), _grid(std::move(grid)) {}

    void Initialize() {
        if (auto grid = _grid.lock()) _coins->Initialize(*grid);
    }
    void Tick(const std::shared_ptr<CoinMechanic>& coin, float /*delta*/) {
        auto grid = _grid.lock();
        if (!grid || !coin) return;
        // A board without the piece still collects coins under paint marks.
        Engine::Scene::Vec2Int piece{-1, -1};
        for (const auto& spot : grid->GetMechanicSpots<PlayerMechanic>()) {
            piece = spot.Position;
            break;
        }
        _coins->Tick(coin, *grid, piece);
    }

private:
    std::shared_ptr<CoinMechanicController> _coins;
    std::weak_ptr<const IQuillonGrid> _grid;
};

}  // namespace Game::Quillon
