#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"

namespace Game::Quillon {

// Conversions between move directions, unit vectors and analog input.
class DirectionUtils {
public:
    using Direction = Game::Interface::Quillon::Direction;

    // Up (0, 1), Down (0, -1), Left (-1, 0), Right (1, 0); anything else (0, 0).
    static Engine::Scene::Vec2Int GetDirectionVector(Direction direction);
    // None for a vector of squared length below 1e-10; the larger axis wins, and equal
    // magnitudes count as vertical.
    static Direction GetInputDirection(Engine::Scene::Vec2 input);
    // The unit vectors to their directions; any other vector None.
    static Direction GetDirection(Engine::Scene::Vec2Int vector);
    static Direction GetOppositeDirection(Direction direction);
    // Up, Down, Left or Right from the engine's shared generator (not the level's seed).
    static Direction GetRandomDirection();
};

}  // namespace Game::Quillon
