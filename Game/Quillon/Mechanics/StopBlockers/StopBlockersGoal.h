#pragma once

#include "Game/Quillon/Goals/CountableGoal.h"

namespace Game::Quillon {

// The number of stop-blockers activations a level asks for.
class StopBlockersGoal final : public CountableGoal {
public:
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
