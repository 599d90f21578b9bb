#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"

namespace Game::Quillon {

// Counts each warning cell down and, when it is ready, hands its content to the board in
// its place. Main thread only.
class PreSpawnerMechanicController {
public:
    // Follows the warnings that the board is given from here on.
    explicit PreSpawnerMechanicController(std::shared_ptr<MechanicBoard> board);
    PreSpawnerMechanicController(const PreSpawnerMechanicController&) = delete;
    PreSpawnerMechanicController& operator=(const PreSpawnerMechanicController&) = delete;

    void Initialize() {}
    void Tick(const std::shared_ptr<PreSpawnerMechanic>& warning, float delta);
    // Every warning still on the board, in the order they came.
    void TickBoard(float delta);

private:
    std::shared_ptr<MechanicBoard> _board;
    Engine::Runtime::Connection _added;
    std::vector<std::weak_ptr<PreSpawnerMechanic>> _warnings;
};

}  // namespace Game::Quillon
