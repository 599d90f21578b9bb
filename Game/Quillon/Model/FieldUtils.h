#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// Grid geometry on integer positions, in fixed orders that the board rules rely on. Nothing
// here checks the board: results may lie outside it, and callers filter them.
class FieldUtils {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    // Walk of the four sides of a square: 0 bottom, 1 right, 2 top, 3 left.
    static constexpr std::array<int, 4> XOfs{0, 1, 0, -1};
    static constexpr std::array<int, 4> YOfs{-1, 0, 1, 0};

    // Right, left, up, down; with diagonals then (+1,+1), (+1,-1), (-1,+1), (-1,-1).
    static std::vector<Vec2Int> GetAdjacentPositions(Vec2Int position, bool includeDiagonal);
    // (x-range, y), (x, y-range), (x+range, y), (x, y+range).
    static std::vector<Vec2Int> GetAdjacentPoints(int x, int y, int range);
    // The four above, then (x-r, y-r), (x+r, y-r), (x+r, y+r), (x-r, y+r).
    static std::vector<Vec2Int> GetPointsAround(int x, int y, int range);
    // Every point of the square of half-width radius, centre excluded, ring by ring; ring r
    // gives 8r points. A radius below 1 gives none.
    static std::vector<Vec2Int> GetPointsInSquareAround(Vec2Int position, int radius);
    static std::vector<Vec2Int> GetPointsInSquareAround(int x, int y, int radius);
    // x from 0 to width-1, and for each x, y from 0 to height-1.
    static std::vector<Vec2Int> GetRectPositions(int width, int height);
    // One step apart on exactly one axis.
    static bool IsAdjacent(Vec2Int a, Vec2Int b);
};

}  // namespace Game::Quillon
