#pragma once

#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

// The stored record of the ad-locked area.
class AdPlaceLockMechanicData final : public MechanicData {
public:
    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
    }
};

}  // namespace Game::Quillon
