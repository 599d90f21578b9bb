/*
 * Maps directions to unit steps and back by fixed tables, with y growing upwards, and reduces an
 * analog vector to one of four directions. The functions keep no state, and input that matches no
 * case falls through to a zero vector or None.
 */
#include "Game/Quillon/Model/DirectionUtils.h"

#include <cmath>

#include "Engine/Random/Random.h"

namespace Game::Quillon {

using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

Vec2Int DirectionUtils::GetDirectionVector(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

Direction DirectionUtils::GetInputDirection(Engine::Scene::Vec2 input) {
    // Compares squares, so the dead zone is a length of 1e-5.
    if (input.SqrLength() < 1e-10f) return Direction::None;
    // The sign is read only after the axis is chosen: (-0.8, 0.3) gives Left, and the smaller 0.3
    // is dropped.
    if (std::fabs(input.x) > std::fabs(input.y)) return input.x > 0.f ? Direction::Right : Direction::Left;
    return input.y > 0.f ? Direction::Up : Direction::Down;
}

Direction DirectionUtils::GetDirection(Vec2Int vector) {
    if (vector == Vec2Int{1, 0}) return Direction::Right;
    if (vector == Vec2Int{-1, 0}) return Direction::Left;
    if (vector == Vec2Int{0, 1}) return Direction::Up;
    if (vector == Vec2Int{0, -1}) return Direction::Down;
    return Direction::None;
}

Direction DirectionUtils::GetOppositeDirection(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        default:
            return Direction::None;
    }
}

Direction DirectionUtils::GetRandomDirection() {
    // The cast depends on the numeric values of Direction, so renumbering the enum changes what
    // can come out.
    return static_cast<Direction>(Engine::Random::Range(1, 5));
}

}  // namespace Game::Quillon
