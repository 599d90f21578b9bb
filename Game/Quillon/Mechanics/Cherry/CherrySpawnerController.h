#pragma once

#include <memory>
#include <vector>

#include "Engine/Random/IRandom.h"
#include "Game/Interface/Quillon/ICountableGoal.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicController.h"

namespace Game::Quillon {

// Refills the cherries so that placed and spawned cherries together make exactly the
// cherry goal's target, keeping at most the spawner's maximum on the board at once. The
// spawner sits on no cell: it spawns at a random cell that holds no mechanic at all.
class CherrySpawnerController final : public SpawnerMechanicController<CherrySpawner> {
public:
    using Base = SpawnerMechanicController<CherrySpawner>;
    using Base::Base;
    using Base::Tick;

    // The random generator belongs to the level, which outlives this controller. Without
    // a cherry goal the error is logged and nothing is ever spawned; a goal that asks for
    // no more cherries than are placed spawns none either.
    void Initialize(
        const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& externals,
        Engine::Random::IRandom& random, const Game::Interface::Quillon::ICountableGoal* cherryGoal);
    // The level's own tick: the common spawner tick, only while fewer than the maximum
    // lie on the board.
    void Tick(float delta) override;
    // "CherryEvent.COLLECTED".
    void OnCherryCollected();

    int CherriesOnBoard() const { return _cherriesOnBoardCount; }
    const std::shared_ptr<CherrySpawner>& Spawner() const { return _spawner; }

protected:
    // A random empty cell; NotFound when there is none.
    Vec2Int GetSpawnPosition(CherrySpawner& spawner) override;
    // Nothing at NotFound: the next spawn tries again.
    void SpawnContent(CherrySpawner& spawner, Vec2Int cell) override;

private:
    Engine::Random::IRandom* _random = nullptr;
    std::shared_ptr<CherrySpawner> _spawner;
    bool _enabled = false;
    int _cherriesOnBoardCount = 0;
};

}  // namespace Game::Quillon
