/*
 * The stored form of a mosquito spawner, which adds no fields to those the common spawner data
 * describes.
 */
#pragma once

#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicData.h"

namespace Game::Quillon {

class MosquitoSpawnerData final : public SpawnerMechanicData<MosquitoSpawner> {
public:
    template <class V>
    void Describe(V& v) {
        SpawnerMechanicData<MosquitoSpawner>::Describe(v);
    }
};

}  // namespace Game::Quillon
