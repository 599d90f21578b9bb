#pragma once

#include <cstdint>

namespace Game::Quillon {

// Stored as numbers in level files: the values never change.
enum class DecorationType : std::int32_t {
    Wall01 = 0,
    Wall02 = 1,
    Wall03 = 2,
    Wall04 = 3,
    ObsoleteWall03V2 = 4,
    ObsoleteWall04V1 = 5,
    ObsoleteWall04V2 = 6,
    HatchWall = 7,
    DoubleVertical = 8,
    DoubleHorizontal = 9,
};

}  // namespace Game::Quillon
