#pragma once

#include <memory>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Interface/Quillon/ISpawnerMechanic.h"
#include "Game/Quillon/BaseCellMechanic.h"
#include "Game/Quillon/MechanicProperties.h"

namespace Game::Quillon {

// Refills the cherries of a level. It lives in the level's external mechanics, on no cell,
// and follows the common spawner rules: a countdown from the spawn delay, a respawn delay
// after each content, a lock that waits for the content to be gone, and a spawn limit
// (below 1: none).
class CherrySpawner final : public BaseCellMechanic,
                            public virtual Game::Interface::Quillon::ISpawnerMechanic,
                            public Game::Interface::Quillon::IExternalBoardMechanic,
                            public std::enable_shared_from_this<CherrySpawner> {
public:
    using CellMechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    CherrySpawner(int preInstalled, int maxCountOnBoard)
        : _preInstalled(preInstalled), _maxCountOnBoard(maxCountOnBoard) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::CherrySpawner;
    }

    Engine::Scene::Vec2Int Position() const { return _position; }
    void SetPosition(Engine::Scene::Vec2Int position) { _position = position; }
    int PreInstalled() const { return _preInstalled; }
    int MaxCountOnBoard() const { return _maxCountOnBoard; }
    bool RespawnLock() const { return _respawnLock; }
    int SpawnLimit() const { return _spawnLimit; }
    void SetSpawnLimit(int limit) { _spawnLimit = limit; }
    int SpawnedCount() const { return _spawnedCount; }

    CellMechanicPtr ContentInstance() const override { return _contentInstance; }
    void BindInstance(const CellMechanicPtr& content) override { _contentInstance = content; }
    void Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) override;
    Game::Interface::Quillon::SpawnerTickResult Tick(float delta) override;
    CellMechanicPtr CreateContent() override;
    void Reset() override;

private:
    Engine::Scene::Vec2Int _position{};
    int _preInstalled;
    int _maxCountOnBoard;
    float _spawnDelay = 1.f;
    float _respawnDelay = 3.f;
    bool _respawnLock = true;
    int _spawnLimit = 0;
    float _countdownTime = 1.f;
    int _spawnedCount = 0;
    CellMechanicPtr _contentInstance;
};

}  // namespace Game::Quillon
