#pragma once

#include "Game/Quillon/Goals/CountableGoal.h"

namespace Game::Quillon {

// The percent of the board's cells to clean ("count" 100 = all).
class FillGoal final : public CountableGoal {
public:
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
