#include "Game/Quillon/CherrySpawner.h"

#include "Game/Quillon/CherryMechanic.h"

namespace Game::Quillon {

using Game::Interface::Quillon::SpawnerTickResult;

void CherrySpawner::Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) {
    _spawnDelay = spawnDelay;
    _respawnDelay = respawnDelay;
    _respawnLock = respawnLock;
    _spawnLimit = spawnLimit;
    _countdownTime = spawnDelay;
}

SpawnerTickResult CherrySpawner::Tick(float delta) {
    if (_countdownTime > 0.f) {
        _countdownTime -= delta;
        if (_countdownTime > 0.f) return SpawnerTickResult::Idle;
    }
    if (_spawnLimit >= 1 && _spawnedCount >= _spawnLimit) return SpawnerTickResult::Idle;
    _countdownTime = 0.f;
    return (!_respawnLock || !_contentInstance) ? SpawnerTickResult::Spawn : SpawnerTickResult::Idle;
}

CherrySpawner::CellMechanicPtr CherrySpawner::CreateContent() {
    _contentInstance = std::make_shared<CherryMechanic>();
    _countdownTime = _respawnDelay;
    ++_spawnedCount;
    return _contentInstance;
}

void CherrySpawner::Reset() {
    if (!_respawnLock) return;
    _contentInstance.reset();
    _countdownTime = _respawnDelay;
}

}  // namespace Game::Quillon
