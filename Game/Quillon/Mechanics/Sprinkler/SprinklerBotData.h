/*
 * Stores a sprinkler placed directly on a cell, with no keys beyond those of the common bot
 * record.
 */
#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"

namespace Game::Quillon {

class SprinklerBotData final : public BotMechanicData<SprinklerBot> {
public:
    template <class V>
    void Describe(V& v) {
        BotMechanicData<SprinklerBot>::Describe(v);
    }
};

}  // namespace Game::Quillon
