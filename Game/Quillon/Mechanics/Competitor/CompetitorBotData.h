/*
 * Stores a competitor bot through the common bot data's fields alone and adds none of its own.
 */
#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"

namespace Game::Quillon {

class CompetitorBotData final : public BotMechanicData<CompetitorBot> {
public:
    template <class V>
    void Describe(V& v) {
        BotMechanicData<CompetitorBot>::Describe(v);
    }
};

}  // namespace Game::Quillon
