/*
 * Carries out one spawn unless the end-of-level lock holds. The spawner makes the content, and a
 * bot is tied to that spawner and its cell before anything is placed. It then goes onto the board
 * itself and starts moving, or waits wrapped in a warning cell.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Bot/BotSpawnLock.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanicController.h"

namespace Game::Quillon {

// Spawns bots: at once for a spawner without respawn delay (and the first bot of one
// without spawn delay), else through a one-second warning cell.
template <class T>
class BotSpawnerMechanicController : public SpawnerMechanicController<T> {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    explicit BotSpawnerMechanicController(std::shared_ptr<MechanicBoard> board, BotSpawnLock lock = {})
        : SpawnerMechanicController<T>(std::move(board)), _lock(std::move(lock)) {}

protected:
    void SpawnContent(T& spawner, Vec2Int cell) override {
        // Leaving before CreateContent keeps a locked attempt out of the spawner's bot count and
        // countdown.
        if (_lock.IsLocked()) return;
        const auto& board = this->Board();
        // Must be read before CreateContent, which raises SpawnedCount: with SpawnDelay 0 the
        // first bot sees 0 and goes direct.
        const bool direct =
            spawner.SpawnImmediately() || (spawner.SpawnDelay() == 0.f && spawner.SpawnedCount() == 0);
        auto content = spawner.CreateContent();
        // Content that is not a bot gives null here and is still placed.
        auto bot = std::dynamic_pointer_cast<BotMechanic>(content);
        if (bot) {
            bot->SetSpawner(spawner.shared_from_this());
            bot->SetPosition(cell);
            bot->SetNextPosition(cell);
        }
        if (direct) {
            board->PlaceRuntimeMechanic(content, cell);
            if (bot) {
                bot->StartMove(*board->Grid());
                board->ChangeHighlight(*bot, cell);
            }
            return;
        }
        board->PlaceRuntimeMechanic(
            std::make_shared<PreSpawnerMechanic>(content, PreSpawnerMechanic::WarningDelay), cell);
    }

private:
    BotSpawnLock _lock;
};

}  // namespace Game::Quillon
