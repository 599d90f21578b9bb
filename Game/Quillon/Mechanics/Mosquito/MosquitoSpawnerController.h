#pragma once

#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"

namespace Game::Quillon {

// Keeps at most MAX_MOSQUITO_COUNT mosquitoes on the board; one still in a warning cell
// does not count.
class MosquitoSpawnerController : public BotSpawnerMechanicController<MosquitoSpawner> {
public:
    static constexpr int MAX_MOSQUITO_COUNT = 3;

    using BotSpawnerMechanicController<MosquitoSpawner>::BotSpawnerMechanicController;

    int MosquitoAliveCount() const {
        int count = 0;
        for (const auto& mosquito : Board()->Grid()->GetCellMechanics<MosquitoBot>()) {
            (void)mosquito;
            ++count;
        }
        return count;
    }

    // Only a spawn, and only below the limit; every other answer is dropped.
    void HandleTickResult(MosquitoSpawner& spawner, SpawnerTickResult result) override {
        if (result != SpawnerTickResult::Spawn || MosquitoAliveCount() >= MAX_MOSQUITO_COUNT) return;
        BotSpawnerMechanicController<MosquitoSpawner>::HandleTickResult(spawner, result);
    }
};

}  // namespace Game::Quillon
