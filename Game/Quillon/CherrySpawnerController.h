#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Random/IRandom.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/CherrySpawner.h"
#include "Game/Quillon/CountableGoalController.h"
#include "Game/Quillon/IQuillonGrid.h"

namespace Game::Quillon {

// Refills the cherries so that placed and spawned cherries together make exactly the
// cherry goal's target, keeping at most the spawner's maximum on the board at once.
class CherrySpawnerController {
public:
    using CellMechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    // "CellMechanicEvent.MECHANIC_RUNTIME_CREATED": sent before a cherry is put on its cell.
    Engine::Runtime::Signal<const CellMechanicPtr&, Engine::Scene::Vec2Int>& OnRuntimeCreated() {
        return _onRuntimeCreated;
    }

    // The grid and the random generator belong to the level, which outlives this
    // controller. Without a cherry goal the error is logged and nothing is ever spawned;
    // a goal that asks for no more cherries than are placed spawns none either.
    void Initialize(
        std::shared_ptr<IQuillonGrid> grid,
        const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& externals,
        Engine::Random::IRandom& random, const CountableGoalController* cherryGoal);
    void Tick(float delta);
    // "CherryEvent.COLLECTED".
    void OnCherryCollected();
    // "CoreGameplayEvent.REVIVE": the spawner stands still for the revive freeze time.
    void OnRevive();

    int CherriesOnBoard() const { return _cherriesOnBoardCount; }
    const std::shared_ptr<CherrySpawner>& Spawner() const { return _spawner; }

private:
    // False, with nothing spawned, when no cell is free: the next spawn tries again.
    bool TrySpawn();

    std::shared_ptr<IQuillonGrid> _grid;
    Engine::Random::IRandom* _random = nullptr;
    std::shared_ptr<CherrySpawner> _spawner;
    bool _enabled = false;
    int _cherriesOnBoardCount = 0;
    float _freezeTime = 0.f;
    Engine::Runtime::Signal<const CellMechanicPtr&, Engine::Scene::Vec2Int> _onRuntimeCreated;
};

}  // namespace Game::Quillon
