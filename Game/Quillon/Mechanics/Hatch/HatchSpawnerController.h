#pragma once

#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicController.h"

namespace Game::Quillon {

// Opens the hatch's view when a wall rises and closes it before the wall goes.
class HatchSpawnerController : public SpawnerMechanicController<HatchSpawner> {
public:
    using SpawnerMechanicController<HatchSpawner>::SpawnerMechanicController;

protected:
    void SpawnContent(HatchSpawner& spawner, Vec2Int cell) override {
        SpawnerMechanicController<HatchSpawner>::SpawnContent(spawner, cell);
        spawner.Activate();
    }
    void DespawnContent(HatchSpawner& spawner) override {
        if (spawner.ContentInstance()) spawner.Activate();
        SpawnerMechanicController<HatchSpawner>::DespawnContent(spawner);
    }
};

}  // namespace Game::Quillon
