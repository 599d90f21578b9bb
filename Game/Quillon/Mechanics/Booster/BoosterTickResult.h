#pragma once

#include <cstdint>

namespace Game::Quillon {

// A booster model's verdict to its controller in one tick.
enum class BoosterTickResult : std::int32_t {
    Idle = 0,
    Spawn = 1,
    Despawn = 2,
};

}  // namespace Game::Quillon
