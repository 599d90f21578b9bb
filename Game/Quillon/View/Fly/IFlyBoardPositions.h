#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Where a board cell stands in the world (its origin corner): the start of a flight from the
// board. The board view answers it.
class IFlyBoardPositions {
public:
    virtual ~IFlyBoardPositions() = default;
    virtual Engine::Scene::Vec3 GetWorldPosition(Engine::Scene::Vec2Int cell) const = 0;
};

}  // namespace Game::Quillon
