/*
 * Searches the grid for a path with A*, moving in four directions at a cost of one per step and
 * jumping through teleports at no cost. CalculatePath takes the lowest-scored cell from the queue,
 * stops beside the target rather than on it, and otherwise queues the walkable neighbours. Each
 * queued cell remembers the cell it was reached from, and ReconstructPath follows those links
 * back.
 */
#include "Game/Quillon/PathHelper.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "Game/Quillon/PriorityQueue.h"

namespace Game::Quillon {

using Engine::Scene::Vec2Int;

int PathHelper::Heuristic(Vec2Int a, Vec2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::vector<Vec2Int> PathHelper::ReconstructPath(const CameFrom& cameFrom, Vec2Int current) {
    std::vector<Vec2Int> path{current};
    // The start never gets a link, because it is closed before its neighbours are looked at, so
    // the walk back ends there.
    for (auto found = cameFrom.find(current); found != cameFrom.end(); found = cameFrom.find(path.back())) {
        path.push_back(found->second);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

Vec2Int PathHelper::TryGetTeleportPair(Vec2Int position, const TeleportPairs* teleportPairs) {
    if (!teleportPairs || teleportPairs->empty()) return position;
    auto found = teleportPairs->find(position);
    return found != teleportPairs->end() ? found->second : position;
}

std::vector<Vec2Int> PathHelper::GetValidNeighbors(Vec2Int cell, const IQuillonGrid& grid) {
    std::vector<Vec2Int> out;
    out.reserve(4);
    for (Vec2Int next : {Vec2Int{cell.x, cell.y + 1}, Vec2Int{cell.x, cell.y - 1},
                         Vec2Int{cell.x - 1, cell.y}, Vec2Int{cell.x + 1, cell.y}}) {
        if (grid.IsCellExists(next) && grid.IsWalkable(next)) out.push_back(next);
    }
    return out;
}

std::optional<std::vector<Vec2Int>> PathHelper::CalculatePath(Vec2Int start, Vec2Int target,
                                                              bool useDiagonalTake, const IQuillonGrid& grid,
                                                              const TeleportPairs* teleportPairs) {
    PriorityQueue<PathNode> open;
    std::unordered_set<Vec2Int, PositionHash> closed;
    CameFrom cameFrom;
    std::unordered_map<Vec2Int, int, PositionHash> g;
    std::unordered_map<Vec2Int, int, PositionHash> f;

    g[start] = 0;
    f[start] = Heuristic(start, target);
    open.Enqueue(PathNode{start, f[start]});

    while (open.Count() > 0) {
        Vec2Int current = open.Dequeue().Position;
        if (grid.IsCellExists(current)) {
            int dx = std::abs(current.x - target.x);
            int dy = std::abs(current.y - target.y);
            // With diagonals any cell of the 3 by 3 block around the target counts, the target
            // included. Without them only its four side neighbours do, so standing on the target
            // (0, 0) is not a goal.
            bool goal = useDiagonalTake ? (dx < 2 && dy < 2) : ((dx == 1 && dy == 0) || (dx == 0 && dy == 1));
            if (goal) return ReconstructPath(cameFrom, current);
        }
        closed.insert(current);

        const int tentative = g[current] + 1;
        // From a teleport the search steps on from its partner. With (1, 1) leading to (5, 5), the
        // neighbours are those of (5, 5) but link back to (1, 1), so the finished path omits (5,
        // 5).
        for (Vec2Int next : GetValidNeighbors(TryGetTeleportPair(current, teleportPairs), grid)) {
            if (closed.contains(next)) continue;
            auto known = g.find(next);
            if (known != g.end() && known->second <= tentative) continue;
            cameFrom[next] = current;
            g[next] = tentative;
            // Measured from the teleport's exit: in that example a target at (5, 7) gives 2, not
            // 10.
            const int score = tentative + Heuristic(TryGetTeleportPair(next, teleportPairs), target);
            f[next] = score;
            // A node already queued keeps its old score, as the search is tuned on.
            if (!open.Contains(PathNode{next, score})) open.Enqueue(PathNode{next, score});
        }
    }
    return std::nullopt;
}

}  // namespace Game::Quillon
