#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Quillon {

// The tile layers of the board template. Board holds the floor and does every conversion
// between cells and world positions.
enum class TilemapLayersID : std::int32_t {
    Board = 0,
    Catwalk = 1,
    Border = 2,
    Shadow = 3,
    Highlight = 4,
    Mechanics = 5,
};

constexpr std::string_view ToString(TilemapLayersID id) {
    switch (id) {
        case TilemapLayersID::Board:
            return "Board";
        case TilemapLayersID::Catwalk:
            return "Catwalk";
        case TilemapLayersID::Border:
            return "Border";
        case TilemapLayersID::Shadow:
            return "Shadow";
        case TilemapLayersID::Highlight:
            return "Highlight";
        case TilemapLayersID::Mechanics:
            return "Mechanics";
    }
    return "Unknown";
}

}  // namespace Game::Quillon
