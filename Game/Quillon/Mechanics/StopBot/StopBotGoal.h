#pragma once

#include "Game/Quillon/Goals/CountableGoal.h"

namespace Game::Quillon {

// The number of stop-bot activations a level asks for.
class StopBotGoal final : public CountableGoal {
public:
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
