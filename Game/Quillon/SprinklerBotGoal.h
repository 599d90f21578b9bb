/*
 * A bot kill goal with no fields of its own: Describe goes straight to the base.
 */
#pragma once

#include "Game/Quillon/BotKillGoal.h"

namespace Game::Quillon {

class SprinklerBotGoal final : public BotKillGoal {
public:
    template <class V>
    void Describe(V& v) {
        BotKillGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
