#pragma once

#include "Game/Quillon/GoalData.h"

namespace Game::Quillon {

// A level goal of killing bots of one kind: "count" kills.
class BotKillGoal : public GoalData {
public:
    int Count = 0;
    int StoredCount() const override { return Count; }

    template <class V>
    void Describe(V& v) {
        v("count", Count);
    }
};

}  // namespace Game::Quillon
