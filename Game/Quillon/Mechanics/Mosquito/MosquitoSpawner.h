/*
 * A bot spawner whose content is a new MosquitoBot on each request; the rest of its behaviour is
 * inherited.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"

namespace Game::Quillon {

class MosquitoSpawner : public PlainFlagBotSpawner {
protected:
    std::shared_ptr<ICellMechanic> CreateContentMechanic() override {
        return std::make_shared<MosquitoBot>();
    }
};

}  // namespace Game::Quillon
