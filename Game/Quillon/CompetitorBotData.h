/*
 * Stores nothing beyond the common bot data; Describe passes the visitor straight to the base.
 */
#pragma once

#include "Game/Quillon/BotMechanicData.h"
#include "Game/Quillon/CompetitorBot.h"

namespace Game::Quillon {

class CompetitorBotData final : public BotMechanicData<CompetitorBot> {
public:
    template <class V>
    void Describe(V& v) {
        BotMechanicData<CompetitorBot>::Describe(v);
    }
};

}  // namespace Game::Quillon
