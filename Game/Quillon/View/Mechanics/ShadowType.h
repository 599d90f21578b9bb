#pragma once

#include <cstdint>

namespace Game::Quillon {

// The shadow the board view draws under a wall; stored as numbers in editor content.
enum class ShadowType : std::int32_t {
    None = 0,
    Default = 1,
    Circle = 2,
    Blocker5Px = 3,
    Blocker15Px = 4,
    Blocker25Px = 5,
    Blocker35Px = 6,
};

}  // namespace Game::Quillon
