#pragma once

#include "Game/Interface/Quillon/ISpawnerMechanic.h"

namespace Game::Quillon {

// The stored keys every spawner kind shares, on a cell or board-wide, and the Setup they
// give the spawner.
class SpawnerSetupData {
public:
    int SpawnDelay = 1;
    int RespawnDelay = 3;
    bool RespawnLock = true;
    int SpawnLimit = 0;

    virtual ~SpawnerSetupData() = default;

    virtual bool GetRespawnLock() const { return RespawnLock; }

protected:
    template <class V>
    void DescribeSetup(V& v) {
        v("SpawnDelay", SpawnDelay);
        v("RespawnDelay", RespawnDelay);
        v("RespawnLock", RespawnLock);
        v("SpawnLimit", SpawnLimit);
    }

    void SetupSpawner(Game::Interface::Quillon::ISpawnerMechanic& spawner) const {
        spawner.Setup(static_cast<float>(SpawnDelay), static_cast<float>(RespawnDelay), GetRespawnLock(),
                      SpawnLimit);
    }
};

}  // namespace Game::Quillon
