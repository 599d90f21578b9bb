/*
 * Makes sprinkler bots as its content; countdown, lock and limit come from the spawner base, which
 * calls CreateContentMechanic from CreateContent.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"

namespace Game::Quillon {

class SprinklerSpawner : public PlainFlagBotSpawner {
protected:
    std::shared_ptr<ICellMechanic> CreateContentMechanic() override {
        return std::make_shared<SprinklerBot>();
    }
};

}  // namespace Game::Quillon
