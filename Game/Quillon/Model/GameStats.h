#pragma once

namespace Game::Quillon {

// Per-level statistics.
struct GameStats {
    // The fill fraction rounded to three decimals.
    float TargetIndex = 0.f;
};

}  // namespace Game::Quillon
