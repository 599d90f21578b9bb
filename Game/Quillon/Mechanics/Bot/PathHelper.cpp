#include "Game/Quillon/Mechanics/Bot/PathHelper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "Game/Quillon/Model/PriorityQueue.h"

namespace Game::Quillon {

using Engine::Scene::Vec2Int;

namespace {

// The working data of one search, dense over the board. Only the start may lie off the
// board (neighbours and teleport partners are cells), so it gets one extra slot.
class SearchSpace {
public:
    SearchSpace(const IQuillonGrid& grid, Vec2Int start)
        : _width(std::max(grid.Width(), 0)), _height(std::max(grid.Height(), 0)), _start(start) {
        const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) + 1;
        _g.assign(count, -1);
        _cameFrom.assign(count, -1);
        _closed.assign(count, 0);
        _queued.assign(count, 0);
    }

    int Index(Vec2Int p) const {
        if (p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height) return p.x * _height + p.y;
        return _width * _height;  // the start's own slot
    }
    Vec2Int PositionOf(int index) const {
        if (index == _width * _height) return _start;
        return {index / _height, index % _height};
    }

    int& G(int i) { return _g[static_cast<std::size_t>(i)]; }
    int& CameFrom(int i) { return _cameFrom[static_cast<std::size_t>(i)]; }
    std::uint8_t& Closed(int i) { return _closed[static_cast<std::size_t>(i)]; }
    std::uint8_t& Queued(int i) { return _queued[static_cast<std::size_t>(i)]; }

private:
    int _width;
    int _height;
    Vec2Int _start;
    std::vector<int> _g;         // steps from the start; -1 when not reached
    std::vector<int> _cameFrom;  // index of the predecessor; -1 for none
    std::vector<std::uint8_t> _closed;
    std::vector<std::uint8_t> _queued;  // a node for the position waits in the open queue
};

}  // namespace

int PathHelper::Heuristic(Vec2Int a, Vec2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::vector<Vec2Int> PathHelper::ReconstructPath(const CameFrom& cameFrom, Vec2Int current) {
    std::vector<Vec2Int> path{current};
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
    SearchSpace space(grid, start);
    PriorityQueue<PathNode> open;

    const int startIndex = space.Index(start);
    space.G(startIndex) = 0;
    open.Enqueue(PathNode{start, Heuristic(start, target)});
    space.Queued(startIndex) = 1;

    while (open.Count() > 0) {
        const Vec2Int current = open.Dequeue().Position;
        const int currentIndex = space.Index(current);
        space.Queued(currentIndex) = 0;
        if (grid.IsCellExists(current)) {
            const int dx = std::abs(current.x - target.x);
            const int dy = std::abs(current.y - target.y);
            const bool goal =
                useDiagonalTake ? (dx < 2 && dy < 2) : ((dx == 1 && dy == 0) || (dx == 0 && dy == 1));
            if (goal) {
                std::vector<Vec2Int> path;
                for (int i = currentIndex; i != -1; i = space.CameFrom(i))
                    path.push_back(space.PositionOf(i));
                std::reverse(path.begin(), path.end());
                return path;
            }
        }
        space.Closed(currentIndex) = 1;

        const int tentative = space.G(currentIndex) + 1;
        const Vec2Int from = TryGetTeleportPair(current, teleportPairs);
        // Up, down, left, right: the order of GetValidNeighbors.
        const std::array<Vec2Int, 4> around{Vec2Int{from.x, from.y + 1}, Vec2Int{from.x, from.y - 1},
                                            Vec2Int{from.x - 1, from.y}, Vec2Int{from.x + 1, from.y}};
        for (Vec2Int next : around) {
            if (!grid.IsCellExists(next) || !grid.IsWalkable(next)) continue;
            const int nextIndex = space.Index(next);
            if (space.Closed(nextIndex)) continue;
            const int known = space.G(nextIndex);
            if (known != -1 && known <= tentative) continue;
            space.CameFrom(nextIndex) = currentIndex;
            space.G(nextIndex) = tentative;
            // A node already queued keeps its old score: the bots' movement is tuned on it.
            if (!space.Queued(nextIndex)) {
                open.Enqueue(
                    PathNode{next, tentative + Heuristic(TryGetTeleportPair(next, teleportPairs), target)});
                space.Queued(nextIndex) = 1;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Game::Quillon
