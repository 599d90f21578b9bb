#pragma once

#include <string_view>

namespace Game::Quillon {

// The layout ids shared by the UI rectangles and the world objects.
struct WorldLayout {
    static constexpr std::string_view BoardView = "BoardView";
};

}  // namespace Game::Quillon
