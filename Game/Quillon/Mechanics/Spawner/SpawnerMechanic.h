#pragma once

#include <memory>

#include "Game/Interface/Quillon/ISpawnerMechanic.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// The countdown that says when a spawner makes its next content. With RespawnLock a new
// content comes only after the last one is gone (Reset); without it whenever the countdown
// runs out, up to SpawnLimit (below 1: no limit).
class SpawnerMechanic : public BaseCellMechanic,
                        public virtual Game::Interface::Quillon::ISpawnerMechanic,
                        public std::enable_shared_from_this<SpawnerMechanic> {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Spawner;
    }

    std::shared_ptr<ICellMechanic> ContentInstance() const override { return _contentInstance; }
    void BindInstance(const std::shared_ptr<ICellMechanic>& content) override { _contentInstance = content; }
    void Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) override;
    std::shared_ptr<ICellMechanic> CreateContent() override;
    Game::Interface::Quillon::SpawnerTickResult Tick(float delta) override;
    void Reset() override;

    float SpawnDelay() const { return _spawnDelay; }
    float RespawnDelay() const { return _respawnDelay; }
    bool RespawnLock() const { return _respawnLock; }
    int SpawnLimit() const { return _spawnLimit; }
    void SetSpawnLimit(int limit) { _spawnLimit = limit; }
    float CountdownTime() const { return _countdownTime; }
    void AddCountdownTime(float seconds) { _countdownTime += seconds; }
    int SpawnedContentCount() const { return _spawnedCount; }

protected:
    virtual std::shared_ptr<ICellMechanic> CreateContentMechanic() = 0;
    void SetRespawnDelay(float seconds) { _respawnDelay = seconds; }
    void SetCountdownTime(float seconds) { _countdownTime = seconds; }

private:
    float _spawnDelay = 0.f;
    float _respawnDelay = 0.f;
    bool _respawnLock = false;
    int _spawnLimit = 0;
    float _countdownTime = 0.f;
    int _spawnedCount = 0;
    std::shared_ptr<ICellMechanic> _contentInstance;
};

}  // namespace Game::Quillon
