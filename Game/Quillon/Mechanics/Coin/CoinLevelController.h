#pragma once

#include <memory>
#include <utility>

#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// Runs the coin pick-ups in the level's tick: the coins learn their cells when the level
// initialises, and each tick collects a coin the piece stands on (or a paint mark covers).
// A collected coin leaves through the level's board, which takes its view away.
class CoinLevelController {
public:
    CoinLevelController(std::shared_ptr<CoinMechanicController> coins, std::shared_ptr<MechanicBoard> board)
        : _coins(std::move(coins)), _board(std::move(board)) {}

    void Initialize() {
        if (_board) _coins->Initialize(*_board->Grid());
    }
    void Tick(const std::shared_ptr<CoinMechanic>& coin, float /*delta*/) {
        // Held for the call: a listener of the collection may end the level.
        const auto board = _board;
        if (!board || !coin) return;
        const auto& grid = board->Grid();
        // A board without the piece still collects coins under paint marks.
        Engine::Scene::Vec2Int piece{-1, -1};
        for (const auto& spot : grid->GetMechanicSpots<PlayerMechanic>()) {
            piece = spot.Position;
            break;
        }
        _coins->Tick(coin, *board, piece);
    }

private:
    std::shared_ptr<CoinMechanicController> _coins;
    std::shared_ptr<MechanicBoard> _board;
};

}  // namespace Game::Quillon
