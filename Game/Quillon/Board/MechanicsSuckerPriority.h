#pragma once

namespace Game::Quillon {

// The known sucker priorities (higher runs first).
struct MechanicsSuckerPriority {
    static constexpr int AD_PLACE_LOCK = 0;
    static constexpr int SURPRISE_CHEST = 10;
};

}  // namespace Game::Quillon
