/*
 * Runs the spawn countdown. Tick only answers that content is due; the caller must then call
 * CreateContent, which restarts the countdown and counts the spawn.
 */
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanic.h"

namespace Game::Quillon {

using Game::Interface::Quillon::SpawnerTickResult;

void SpawnerMechanic::Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) {
    _spawnDelay = spawnDelay;
    _respawnDelay = respawnDelay;
    _respawnLock = respawnLock;
    _spawnLimit = spawnLimit;
    _countdownTime = spawnDelay;
}

std::shared_ptr<Game::Interface::Quillon::ICellMechanic> SpawnerMechanic::CreateContent() {
    auto content = CreateContentMechanic();
    _contentInstance = content;
    _countdownTime = _respawnDelay;
    ++_spawnedCount;
    return content;
}

SpawnerTickResult SpawnerMechanic::Tick(float delta) {
    if (_countdownTime > 0.f) {
        _countdownTime -= delta;
        if (_countdownTime > 0.f) return SpawnerTickResult::Idle;
    }
    // With a limit of 2, the third and later requests stay Idle; Reset does not lower the count.
    if (_spawnLimit >= 1 && _spawnedCount >= _spawnLimit) return SpawnerTickResult::Idle;
    _countdownTime = 0.f;
    return !_respawnLock || !_contentInstance ? SpawnerTickResult::Spawn : SpawnerTickResult::Idle;
}

void SpawnerMechanic::Reset() {
    // Without the lock CreateContent has already restarted the countdown, so losing content must
    // not delay it again.
    if (!_respawnLock) return;
    _contentInstance.reset();
    _countdownTime = _respawnDelay;
}

}  // namespace Game::Quillon
