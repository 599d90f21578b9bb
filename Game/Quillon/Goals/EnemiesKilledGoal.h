#pragma once

#include "Game/Quillon/Goals/CountableGoal.h"

namespace Game::Quillon {

// Bots of any kind to kill.
class EnemiesKilledGoal final : public CountableGoal {
public:
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
