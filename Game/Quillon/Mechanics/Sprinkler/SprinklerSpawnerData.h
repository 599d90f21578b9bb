/*
 * Stores a sprinkler spawner using only the common spawner keys; the base template makes the
 * spawner and sets it up.
 */
#pragma once

#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"

namespace Game::Quillon {

class SprinklerSpawnerData final : public SpawnerMechanicData<SprinklerSpawner> {
public:
    template <class V>
    void Describe(V& v) {
        SpawnerMechanicData<SprinklerSpawner>::Describe(v);
    }
};

}  // namespace Game::Quillon
