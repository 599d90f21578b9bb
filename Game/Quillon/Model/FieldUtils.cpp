/*
 * Builds lists of grid points by plain offsets from a centre, and tests whether two cells touch
 * along a side. The order of each list is part of its result, since a caller that takes the first
 * match depends on it.
 */
#include "Game/Quillon/Model/FieldUtils.h"

#include <cstdlib>

namespace Game::Quillon {

using Engine::Scene::Vec2Int;

std::vector<Vec2Int> FieldUtils::GetAdjacentPositions(Vec2Int p, bool includeDiagonal) {
    std::vector<Vec2Int> out{{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
    if (includeDiagonal) {
        out.insert(out.end(),
                   {{p.x + 1, p.y + 1}, {p.x + 1, p.y - 1}, {p.x - 1, p.y + 1}, {p.x - 1, p.y - 1}});
    }
    return out;
}

std::vector<Vec2Int> FieldUtils::GetAdjacentPoints(int x, int y, int range) {
    return {{x - range, y}, {x, y - range}, {x + range, y}, {x, y + range}};
}

std::vector<Vec2Int> FieldUtils::GetPointsAround(int x, int y, int range) {
    return {{x - range, y},         {x, y - range},         {x + range, y},         {x, y + range},
            {x - range, y - range}, {x + range, y - range}, {x + range, y + range}, {x - range, y + range}};
}

std::vector<Vec2Int> FieldUtils::GetPointsInSquareAround(Vec2Int position, int radius) {
    return GetPointsInSquareAround(position.x, position.y, radius);
}

std::vector<Vec2Int> FieldUtils::GetPointsInSquareAround(int x, int y, int radius) {
    std::vector<Vec2Int> out;
    if (radius < 1) return out;
    const auto r64 = static_cast<std::size_t>(radius);
    // Sum of 8r over all rings: radius 2 gives 4 * 2 * 3 = 24, which is 5 * 5 without the centre.
    // The product is taken in size_t so that a large radius does not overflow int.
    out.reserve(4 * r64 * (r64 + 1));
    for (int r = 1; r <= radius; ++r) {
        // Here o is the distance from the middle of a side, so each ring starts with its four
        // straight points and ends with its corners.
        for (int o = 0; o <= r; ++o) {
            for (int s = 0; s < 4; ++s) {
                // Corners come from the bottom and top sides only.
                if (o == r && o != 0 && s % 2 == 1) continue;
                for (int p : {-1, 1}) {
                    // At the middle of a side both signs give the same point, so one is skipped.
                    if (o == 0 && p == 1) break;
                    int c = o * p;
                    if (s % 2 == 0)
                        out.push_back({x + r * XOfs[s] + c, y + r * YOfs[s]});
                    else
                        out.push_back({x + r * XOfs[s], y + r * YOfs[s] + c});
                }
            }
        }
    }
    return out;
}

std::vector<Vec2Int> FieldUtils::GetRectPositions(int width, int height) {
    std::vector<Vec2Int> out;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) out.push_back({x, y});
    }
    return out;
}

bool FieldUtils::IsAdjacent(Vec2Int a, Vec2Int b) {
    int dx = std::abs(a.x - b.x);
    int dy = std::abs(a.y - b.y);
    return (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
}

}  // namespace Game::Quillon
