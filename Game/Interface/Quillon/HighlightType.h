#pragma once

#include <cstdint>

namespace Game::Interface::Quillon {

// What last marked a board cell: cleaned by the player's piece or dirtied by a bot.
enum class HighlightType : std::int32_t {
    None = 0,
    Player = 1,
    Bot = 2,
};

}  // namespace Game::Interface::Quillon
