#pragma once

#include "Game/Quillon/Goals/GoalData.h"

namespace Game::Quillon {

// A stored goal of reaching a count (key "count").
class CountableGoal : public GoalData {
public:
    int Count = 0;
    int StoredCount() const override { return Count; }

    template <class V>
    void Describe(V& v) {
        v("count", Count);
    }
};

}  // namespace Game::Quillon
