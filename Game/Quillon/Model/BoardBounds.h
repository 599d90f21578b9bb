#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// An integer box: the minimum corner and the size; z is 0 on the board.
struct BoardBounds {
    Engine::Scene::Vec3Int Position;
    Engine::Scene::Vec3Int Size;
    bool operator==(const BoardBounds&) const = default;
};

}  // namespace Game::Quillon
