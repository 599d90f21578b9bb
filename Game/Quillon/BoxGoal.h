#pragma once

#include "Game/Quillon/CountableGoal.h"

namespace Game::Quillon {

// Boxes; nothing on the board counts toward it yet, so only a count of 0 is met.
class BoxGoal final : public CountableGoal {
public:
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
