#pragma once

#include <memory>

#include "Game/Quillon/MechanicData.h"

namespace Game::Quillon {

// The stored record of the ad-locked area.
class AdPlaceLockMechanicData final : public MechanicData {
public:
    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
    }

    // The ad-locked area's own mechanic comes with the ad-place feature; until then the
    // record places nothing on the board.
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return nullptr;
    }
};

}  // namespace Game::Quillon
