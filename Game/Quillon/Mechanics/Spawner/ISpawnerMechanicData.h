#pragma once

namespace Game::Quillon {

// The spawn timing every spawner record carries, on a cell or board-wide; the editor's
// spawner window edits any kind through it.
class ISpawnerMechanicData {
public:
    virtual ~ISpawnerMechanicData() = default;
    virtual int GetSpawnDelay() const = 0;
    virtual int GetRespawnDelay() const = 0;
    virtual bool GetRespawnLock() const = 0;
    virtual int GetSpawnLimit() const = 0;
    // Each stores the value unchanged.
    virtual void SetSpawnDelay(int value) = 0;
    virtual void SetRespawnDelay(int value) = 0;
    virtual void SetRespawnLock(bool value) = 0;
    virtual void SetSpawnLimit(int value) = 0;
};

}  // namespace Game::Quillon
