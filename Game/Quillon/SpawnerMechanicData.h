/*
 * Turns stored spawner settings into a live spawner: ToCellMechanic calls ToModel, which takes a
 * new object from MakeSpawner and hands the settings to its Setup. A derived record can change the
 * spawner or its lock by overriding MakeSpawner or GetRespawnLock.
 */
#pragma once

#include <memory>

#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

// The stored record of a spawner of kind T; ToModel makes the spawner and sets it up.
template <class T>
class SpawnerMechanicData : public MechanicData {
public:
    int SpawnDelay = 1;
    int RespawnDelay = 3;
    bool RespawnLock = true;
    int SpawnLimit = 0;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("SpawnDelay", SpawnDelay);
        v("RespawnDelay", RespawnDelay);
        v("RespawnLock", RespawnLock);
        v("SpawnLimit", SpawnLimit);
    }

    virtual bool GetRespawnLock() const { return RespawnLock; }

    std::shared_ptr<T> ToModel() const {
        auto spawner = MakeSpawner();
        // The lock is read through the virtual getter, so an override wins over the stored
        // RespawnLock.
        spawner->Setup(static_cast<float>(SpawnDelay), static_cast<float>(RespawnDelay), GetRespawnLock(),
                       SpawnLimit);
        return spawner;
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }

protected:
    virtual std::shared_ptr<T> MakeSpawner() const { return std::make_shared<T>(); }
};

}  // namespace Game::Quillon
