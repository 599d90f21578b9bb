/*
 * Writes a grid position as text: x 3 and y -1 give "(3, -1)".
 */
#include "Game/Quillon/Data/PositionFormat.h"

#include <fmt/format.h>

namespace Game::Quillon {

std::string FormatPosition(Engine::Scene::Vec2Int position) {
    return fmt::format("({}, {})", position.x, position.y);
}

}  // namespace Game::Quillon
