/*
 * Reuses the plain-flag bot spawner and settles only its content: a new SprinklerBot on each call.
 */
#pragma once

#include <memory>

#include "Game/Quillon/BotSpawnerMechanic.h"
#include "Game/Quillon/SprinklerBot.h"

namespace Game::Quillon {

class SprinklerSpawner : public PlainFlagBotSpawner {
protected:
    std::shared_ptr<ICellMechanic> CreateContentMechanic() override {
        return std::make_shared<SprinklerBot>();
    }
};

}  // namespace Game::Quillon
