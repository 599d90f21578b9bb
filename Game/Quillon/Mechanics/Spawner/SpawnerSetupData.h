/*
 * Holds the spawn timing as plain integers and serves it three ways: through the
 * ISpawnerMechanicData accessors, to a visitor by key, and to a live spawner through Setup.
 * Derived records call DescribeSetup and SetupSpawner from their own Describe and model creation.
 */
#pragma once

#include "Game/Interface/Quillon/ISpawnerMechanic.h"
#include "Game/Quillon/Mechanics/Spawner/ISpawnerMechanicData.h"

namespace Game::Quillon {

// The stored keys every spawner kind shares, on a cell or board-wide, and the Setup they
// give the spawner.
class SpawnerSetupData : public ISpawnerMechanicData {
public:
    // By default the first content is due after 1, and the next one 3 after the last is gone.
    int SpawnDelay = 1;
    int RespawnDelay = 3;
    bool RespawnLock = true;
    // 0 means no limit, as the spawner's Tick checks only limits of 1 or more.
    int SpawnLimit = 0;

    int GetSpawnDelay() const override { return SpawnDelay; }
    int GetRespawnDelay() const override { return RespawnDelay; }
    bool GetRespawnLock() const override { return RespawnLock; }
    int GetSpawnLimit() const override { return SpawnLimit; }
    void SetSpawnDelay(int value) override { SpawnDelay = value; }
    void SetRespawnDelay(int value) override { RespawnDelay = value; }
    void SetRespawnLock(bool value) override { RespawnLock = value; }
    void SetSpawnLimit(int value) override { SpawnLimit = value; }

protected:
    template <class V>
    void DescribeSetup(V& v) {
        v("SpawnDelay", SpawnDelay);
        v("RespawnDelay", RespawnDelay);
        v("RespawnLock", RespawnLock);
        v("SpawnLimit", SpawnLimit);
    }

    void SetupSpawner(Game::Interface::Quillon::ISpawnerMechanic& spawner) const {
        // The lock goes through the virtual getter, so an override changes what the spawner gets;
        // the other three are read straight from the fields.
        spawner.Setup(static_cast<float>(SpawnDelay), static_cast<float>(RespawnDelay), GetRespawnLock(),
                      SpawnLimit);
    }
};

}  // namespace Game::Quillon
