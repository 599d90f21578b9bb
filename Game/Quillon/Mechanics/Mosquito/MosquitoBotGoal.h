#pragma once

#include "Game/Quillon/Goals/CountableGoal.h"

namespace Game::Quillon {

// The number of mosquito kills a level asks for.
class MosquitoBotGoal final : public CountableGoal {
public:
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};

}  // namespace Game::Quillon
