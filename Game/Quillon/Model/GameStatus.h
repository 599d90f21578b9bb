#pragma once

#include <cstdint>

namespace Game::Quillon {

// Where one level play stands for its analytics.
enum class GameStatus : std::int32_t { None = 0, Playing = 1, Win = 2, Lose = 3, Leave = 4 };

}  // namespace Game::Quillon
