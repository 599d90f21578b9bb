/*
 * Grades a level's difficulty, with fixed numbers from 0 to 3.
 */
#pragma once

#include <cstdint>

namespace Game::Interface::Levels {

enum class Difficulty : std::int32_t { Normal = 0, Hard = 1, SuperHard = 2, Bonus = 3 };

}  // namespace Game::Interface::Levels
