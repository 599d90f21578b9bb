#pragma once

#include <cstdint>

namespace Game::Interface::Quillon {

// Move direction of the moving pieces; up is +y.
enum class Direction : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
};

}  // namespace Game::Interface::Quillon
