#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A stored cell record of a level; the grid reads only its position.
struct CellData {
    Engine::Scene::Vec2Int Position;
};

}  // namespace Game::Quillon
