#pragma once

#include <memory>
#include <utility>

#include "Game/Quillon/MechanicBoard.h"
#include "Game/Quillon/PreSpawnerMechanic.h"

namespace Game::Quillon {

// Counts each warning cell down and, when it is ready, hands its content to the board in
// its place. Main thread only.
class PreSpawnerMechanicController {
public:
    explicit PreSpawnerMechanicController(std::shared_ptr<MechanicBoard> board) : _board(std::move(board)) {}

    void Initialize() {}
    void Tick(const std::shared_ptr<PreSpawnerMechanic>& warning, float delta);
    // Every warning on the board, in grid order.
    void TickBoard(float delta);

private:
    std::shared_ptr<MechanicBoard> _board;
};

}  // namespace Game::Quillon
