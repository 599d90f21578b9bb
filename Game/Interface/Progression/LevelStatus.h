#pragma once

#include <cstdint>

namespace Game::Interface::Progression {

// Outcome of a level.
enum class LevelStatus : std::int32_t { Win = 0, Loss = 1, Exit = 2, Retry = 3 };

}  // namespace Game::Interface::Progression
