#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/Bot/CustomerPathNode.h"
#include "Game/Quillon/Mechanics/Bot/IBotMovementStrategy.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPairs.h"

namespace Game::Quillon {

class CellModel;
class IQuillonGrid;

// The stateless strategies that pick the cell a bot heads for at the end of each step.
// Each answers a neighbouring cell, or the bot's own cell to stand.
class BotMovementLogic {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using MoveTarget = Vec2Int (*)(Vec2Int position, const IQuillonGrid& grid);

    // Clean highlightable neighbours first (picked with the shared generator); when all
    // are dirtied, one step along the path to the nearest reachable undirtied cell.
    static Vec2Int Filler(Vec2Int position, const IQuillonGrid& grid);
    // Any walkable neighbour, from a freshly seeded generator.
    static Vec2Int Random(Vec2Int position, const IQuillonGrid& grid);
    // One step along the path to the player piece; at random when it cannot be reached.
    static Vec2Int ToPlayer(Vec2Int startPosition, const IQuillonGrid& grid);
    static Vec2Int Idle(Vec2Int position, const IQuillonGrid& grid);

    // The strategy of a movement type; std::out_of_range for a value outside the four.
    static MoveTarget ForType(BotMovementType type);
    static std::shared_ptr<IBotMovementStrategy> StrategyFor(BotMovementType type);

    static std::vector<Vec2Int> GetAdjacentForHighlight(const IQuillonGrid& grid, Vec2Int position);
    // No mechanics, or only walkable ones of which none locks the cell.
    static bool IsHighlightable(const CellModel& cell);
    static bool NotBotHighlightType(Game::Interface::Quillon::HighlightType highlight) {
        return highlight != Game::Interface::Quillon::HighlightType::Bot;
    }

    // The first candidate with a path, nearest (Euclidean) first, ties in the given order.
    // The path is the search's cells then the candidate itself.
    static bool CanReach(Vec2Int start, const IQuillonGrid& grid, const std::vector<Vec2Int>& candidates,
                         std::optional<std::vector<CustomerPathNode>>& path, const TeleportPairs& pairs);
    static bool CanReach(Vec2Int start, const IQuillonGrid& grid, Vec2Int target,
                         std::optional<std::vector<CustomerPathNode>>& path);
};

}  // namespace Game::Quillon
