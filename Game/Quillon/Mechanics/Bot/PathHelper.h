#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Bot/PathNode.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPairs.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// A* on the board with unit steps, the Manhattan estimate and teleport pairs as free jumps.
// The walk ends next to the target, not on it: callers want the cell from which the target
// is entered or touched. Among equal scores the node enqueued first is expanded first, so
// a search gives the same path on every machine.
class PathHelper {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using CameFrom = std::unordered_map<Vec2Int, Vec2Int, PositionHash>;

    // From the start to the last cell before the target; none when it cannot be reached.
    // Without diagonals a goal is one straight step from the target (the target itself is
    // not); with them any cell within one step either way, the target included.
    static std::optional<std::vector<Vec2Int>> CalculatePath(Vec2Int start, Vec2Int target,
                                                             bool useDiagonalTake, const IQuillonGrid& grid,
                                                             const TeleportPairs* teleportPairs);
    // The same search written into `path` (emptied first; empty when there is none): false when
    // the target cannot be reached. The working memory is kept per thread, so a search
    // allocates nothing once a board of that size has been searched and `path` has room.
    static bool CalculatePath(Vec2Int start, Vec2Int target, bool useDiagonalTake, const IQuillonGrid& grid,
                              const TeleportPairs* teleportPairs, std::vector<Vec2Int>& path);
    static int Heuristic(Vec2Int a, Vec2Int b);
    // Starts with the start position and ends with current.
    static std::vector<Vec2Int> ReconstructPath(const CameFrom& cameFrom, Vec2Int current);
    // The partner when the map is given, not empty and holds the position; else the position.
    static Vec2Int TryGetTeleportPair(Vec2Int position, const TeleportPairs* teleportPairs);
    // Up, down, left, right, each only when it has a walkable cell.
    static std::vector<Vec2Int> GetValidNeighbors(Vec2Int cell, const IQuillonGrid& grid);
};

}  // namespace Game::Quillon
