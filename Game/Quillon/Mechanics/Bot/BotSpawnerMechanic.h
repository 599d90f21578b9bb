#pragma once

#include "Game/Quillon/Mechanics/AdFieldSlower/IAdFieldSlowerSensitive.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotSensitive.h"

namespace Game::Quillon {

// A spawner of bots. Its timing is shifted by the one-second warning that announces each
// bot: the respawn delay is stored one second short and the first countdown starts one
// second early; each bot that goes through a warning adds that second back.
class BotSpawnerMechanic : public SpawnerMechanic, public IStopBotSensitive, public IAdFieldSlowerSensitive {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::BotSpawner;
    }
    void Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) override;
    std::shared_ptr<ICellMechanic> CreateContent() override;

    // A respawn delay below 1: every bot comes onto the board at once, without a warning.
    bool SpawnImmediately() const { return _spawnImmediately; }
    int SpawnedCount() const { return _spawnedBots; }
    bool IsSensitive() const override { return true; }

private:
    bool _spawnImmediately = false;
    int _spawnedBots = 0;
};

// The sprinkler, mosquito and competitor spawners keep the plain spawner flags.
class PlainFlagBotSpawner : public BotSpawnerMechanic {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Spawner;
    }
};

}  // namespace Game::Quillon
