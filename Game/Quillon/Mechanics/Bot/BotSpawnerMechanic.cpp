/*
 * Fits the base spawner's countdown to the one-second warning and counts the bots created.
 */
#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanic.h"

namespace Game::Quillon {

void BotSpawnerMechanic::Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) {
    if (respawnDelay < 1.f) {
        SpawnerMechanic::Setup(spawnDelay, respawnDelay, respawnLock, spawnLimit);
        _spawnImmediately = true;
        return;
    }
    // A respawn delay of 5 is stored as 4, and one of exactly 1 as 0.
    SpawnerMechanic::Setup(spawnDelay, respawnDelay - 1.f, respawnLock, spawnLimit);
    if (spawnDelay > 0.f) AddCountdownTime(-1.f);
}

std::shared_ptr<Game::Interface::Quillon::ICellMechanic> BotSpawnerMechanic::CreateContent() {
    ++_spawnedBots;
    auto content = SpawnerMechanic::CreateContent();
    if (!_spawnImmediately) AddCountdownTime(1.f);
    return content;
}

}  // namespace Game::Quillon
