/*
 * Finds a path across the grid to a cell next to the target, in the manner of A*, as a yardstick
 * for a faster search. Cells become indices into flat arrays for cost, predecessor, closed and
 * queued flags; the queue picks the next cell, and the predecessors give the path once a goal cell
 * is taken out. Order and tie handling are part of the answer, so even harmless-looking reordering
 * can change the path returned.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/Bot/PathNode.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPairs.h"
#include "Game/Quillon/Model/IQuillonGrid.h"
#include "Game/Quillon/Model/PriorityQueue.h"

namespace Game::Quillon::Testing {

// The plain search the bots' paths are defined by: the generic queue, fresh working data
// per call and the grid asked cell by cell. The fast search must give its answers exactly.
inline std::optional<std::vector<Engine::Scene::Vec2Int>> ReferenceCalculatePath(
    Engine::Scene::Vec2Int start, Engine::Scene::Vec2Int target, bool useDiagonalTake,
    const IQuillonGrid& grid, const TeleportPairs* teleportPairs) {
    using Engine::Scene::Vec2Int;
    const int width = std::max(grid.Width(), 0);
    const int height = std::max(grid.Height(), 0);
    // Dense over the board; only the start may lie off it and gets the extra slot.
    const int startSlot = width * height;
    // With height 5, cell (2, 3) becomes 2 * 5 + 3 = 13, and positionOf turns 13 back into (13 /
    // 5, 13 % 5) = (2, 3). On an empty board the only index is startSlot, so positionOf never
    // divides by zero.
    const auto index = [&](Vec2Int p) {
        return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height ? p.x * height + p.y : startSlot;
    };
    const auto positionOf = [&](int i) { return i == startSlot ? start : Vec2Int{i / height, i % height}; };
    const std::size_t count = static_cast<std::size_t>(startSlot) + 1;
    std::vector<int> g(count, -1);
    std::vector<int> cameFrom(count, -1);
    std::vector<std::uint8_t> closed(count, 0);
    std::vector<std::uint8_t> queued(count, 0);
    const auto at = [](auto& v, int i) -> auto& {
        return v[static_cast<std::size_t>(i)];
    };

    PriorityQueue<PathNode> open;
    at(g, index(start)) = 0;
    open.Enqueue(PathNode{start, PathHelper::Heuristic(start, target)});
    at(queued, index(start)) = 1;

    while (open.Count() > 0) {
        const Vec2Int current = open.Dequeue().Position;
        const int currentIndex = index(current);
        at(queued, currentIndex) = 0;
        if (grid.IsCellExists(current)) {
            const int dx = std::abs(current.x - target.x);
            const int dy = std::abs(current.y - target.y);
            // The goal is a neighbour of the target. For target (2, 2), cell (1, 1) counts only
            // with useDiagonalTake, which also accepts the target cell itself.
            const bool goal =
                useDiagonalTake ? (dx < 2 && dy < 2) : ((dx == 1 && dy == 0) || (dx == 0 && dy == 1));
            if (goal) {
                std::vector<Vec2Int> path;
                // The start keeps predecessor -1 and ends the walk, so it is part of the path; a
                // start already at the goal gives a path of one cell.
                for (int i = currentIndex; i != -1; i = at(cameFrom, i)) path.push_back(positionOf(i));
                std::reverse(path.begin(), path.end());
                return path;
            }
        }
        at(closed, currentIndex) = 1;

        const int tentative = at(g, currentIndex) + 1;
        // Neighbours are taken around the returned cell, so a step through a teleport costs 1 and
        // the pair's cell is not listed in the path.
        const Vec2Int from = PathHelper::TryGetTeleportPair(current, teleportPairs);
        const std::array<Vec2Int, 4> around{Vec2Int{from.x, from.y + 1}, Vec2Int{from.x, from.y - 1},
                                            Vec2Int{from.x - 1, from.y}, Vec2Int{from.x + 1, from.y}};
        for (Vec2Int next : around) {
            if (!grid.IsCellExists(next) || !grid.IsWalkable(next)) continue;
            const int nextIndex = index(next);
            if (at(closed, nextIndex)) continue;
            const int known = at(g, nextIndex);
            // -1 means not reached yet; an equally long route does not replace the first one
            // found.
            if (known != -1 && known <= tentative) continue;
            at(cameFrom, nextIndex) = currentIndex;
            at(g, nextIndex) = tentative;
            // A node already queued keeps its old score.
            if (!at(queued, nextIndex)) {
                open.Enqueue(PathNode{
                    next, tentative + PathHelper::Heuristic(
                                          PathHelper::TryGetTeleportPair(next, teleportPairs), target)});
                at(queued, nextIndex) = 1;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Game::Quillon::Testing
