#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicData.h"

namespace Game::Quillon {

// A hatch always waits for its wall to go, whatever the file says about the lock.
class HatchSpawnerData final : public SpawnerMechanicData<HatchSpawner> {
public:
    int LifeTicks = 1;

    template <class V>
    void Describe(V& v) {
        SpawnerMechanicData<HatchSpawner>::Describe(v);
        v("LifeTicks", LifeTicks);
    }

    bool GetRespawnLock() const override { return true; }

protected:
    std::shared_ptr<HatchSpawner> MakeSpawner() const override {
        return std::make_shared<HatchSpawner>(LifeTicks);
    }
};

}  // namespace Game::Quillon
