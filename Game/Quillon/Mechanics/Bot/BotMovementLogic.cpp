/*
 * Picks the next cell for a bot, given only its position and the grid. ForType maps a movement
 * type to a plain function, and StrategyFor wraps that function in the object a BotMechanic holds
 * and asks for its next target. Filler and ToPlayer search for a path through CanReach and take
 * its second node, while Random and Idle need no search. No state is kept between calls, so a path
 * is worked out afresh at each step and follows changes on the board.
 */
#include "Game/Quillon/Mechanics/Bot/BotMovementLogic.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Random/Generator.h"
#include "Engine/Random/Random.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;
using Vec2Int = Engine::Scene::Vec2Int;

namespace {

// Bridges the function pointers to the IBotMovementStrategy interface; of the bot it passes on
// only the position.
class StrategyAdapter final : public IBotMovementStrategy {
public:
    explicit StrategyAdapter(BotMovementLogic::MoveTarget logic) : _logic(logic) {}
    Vec2Int NextTarget(const BotMechanic& bot, const IQuillonGrid& grid) override {
        return _logic(bot.Position(), grid);
    }

private:
    BotMovementLogic::MoveTarget _logic;
};

// Appends the target to the search's cells and flags that last node true, the others false. An
// empty cell list still gives one node, which is why callers check for two before reading index 1.
std::vector<CustomerPathNode> ToNodes(const std::vector<Vec2Int>& cells, Vec2Int target) {
    std::vector<CustomerPathNode> nodes;
    nodes.reserve(cells.size() + 1);
    for (Vec2Int cell : cells) nodes.push_back({cell, false});
    nodes.push_back({target, true});
    return nodes;
}

// Leaves out the square root, which would not change the order: from (0,0), (3,4) gives 25 and
// (0,6) gives 36. The products are 64-bit because a difference of 50000 already squares to
// 2500000000, past a 32-bit int.
std::int64_t SquaredDistance(Vec2Int a, Vec2Int b) {
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Every board position in board order whose cell is highlightable and whose highlight
// passes the test.
template <class P>
std::vector<Vec2Int> FarTargets(const IQuillonGrid& grid, P accepts) {
    std::vector<Vec2Int> targets;
    for (Vec2Int position : grid.GetAllPositions()) {
        const auto cell = grid.Item(position);
        if (cell && accepts(cell->HighlightType()) && BotMovementLogic::IsHighlightable(*cell))
            targets.push_back(position);
    }
    return targets;
}

}  // namespace

// One failing mechanic is enough to rule the cell out: it lacks Walkable, or it has CellLock even
// though it is walkable.
bool BotMovementLogic::IsHighlightable(const CellModel& cell) {
    for (const auto& mechanic : cell.Mechanics()) {
        if (!mechanic->HasProperty(CellMechanicProperty::Walkable) ||
            mechanic->HasProperty(CellMechanicProperty::CellLock))
            return false;
    }
    return true;
}

std::vector<Vec2Int> BotMovementLogic::GetAdjacentForHighlight(const IQuillonGrid& grid, Vec2Int position) {
    std::vector<Vec2Int> result;
    for (Vec2Int next : grid.GetAdjacentPositions(position, false)) {
        const auto cell = grid.Item(next);
        if (cell && IsHighlightable(*cell)) result.push_back(next);
    }
    return result;
}

Vec2Int BotMovementLogic::Filler(Vec2Int position, const IQuillonGrid& grid) {
    const std::vector<Vec2Int> candidates = GetAdjacentForHighlight(grid, position);
    if (candidates.empty()) return position;
    std::vector<Vec2Int> clean;
    for (Vec2Int candidate : candidates) {
        // The cell can be dereferenced unchecked here because GetAdjacentForHighlight kept only
        // positions that have one.
        if (NotBotHighlightType(grid.Item(candidate)->HighlightType())) clean.push_back(candidate);
    }
    // Falls back to the dirtied neighbours: if no far cell can be reached, the bot still moves to
    // one of them at random.
    const std::vector<Vec2Int>* pick = &candidates;
    if (!clean.empty()) {
        pick = &clean;
    } else {
        std::vector<Vec2Int> far = FarTargets(grid, NotBotHighlightType);
        // With no undirtied cell left on the board, the dirtied ones become the targets, so the
        // bot keeps travelling.
        if (far.empty()) far = FarTargets(grid, [](HighlightType h) { return h == HighlightType::Bot; });
        if (!far.empty()) {
            TeleportPairs pairs = grid.GetTeleportPairs();
            // Works on a local copy of the pairs. Dropping the entry keyed by the bot's own cell
            // keeps the search from using a teleport link that starts where the bot stands.
            pairs.erase(position);
            std::optional<std::vector<CustomerPathNode>> path;
            // Node 0 is taken as the bot's own cell and node 1 as the step to make. For nodes
            // (2,2), (2,3), (2,4) the answer is (2,3).
            if (CanReach(position, grid, far, path, pairs) && path->size() >= 2) return (*path)[1].Position;
        }
    }
    // The result is used as an index unchecked, so this relies on Range leaving out its upper
    // bound: three cells give 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(pick->size()));
    return (*pick)[static_cast<std::size_t>(index)];
}

Vec2Int BotMovementLogic::Random(Vec2Int position, const IQuillonGrid& grid) {
    std::vector<Vec2Int> candidates;
    // Takes the grid's neighbours as they come, without the IsHighlightable test that Filler
    // applies.
    for (Vec2Int next : grid.GetAdjacentPositions(position, false)) candidates.push_back(next);
    if (candidates.empty()) return position;
    Engine::Random::Generator random = Engine::Random::Generator::Fresh();
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

Vec2Int BotMovementLogic::ToPlayer(Vec2Int startPosition, const IQuillonGrid& grid) {
    // A level without a player piece leaves the chaser wandering.
    const auto players = grid.GetCellMechanicPositions<PlayerMechanic>();
    // Only the first player position is chased, even if the grid reports several.
    const auto first = players.begin();
    if (first == players.end()) return Random(startPosition, grid);
    std::optional<std::vector<CustomerPathNode>> path;
    if (CanReach(startPosition, grid, *first, path) && path->size() >= 2) return (*path)[1].Position;
    return Random(startPosition, grid);
}

Vec2Int BotMovementLogic::Idle(Vec2Int position, const IQuillonGrid& /*grid*/) {
    return position;
}

BotMovementLogic::MoveTarget BotMovementLogic::ForType(BotMovementType type) {
    switch (type) {
        case BotMovementType::Filler:
            return &Filler;
        case BotMovementType::Random:
            return &Random;
        case BotMovementType::ToPlayer:
            return &ToPlayer;
        case BotMovementType::Idle:
            return &Idle;
    }
    // Reached when an integer outside the enumerators was cast to the enum; the switch has no
    // default.
    throw std::out_of_range(fmt::format("Movement logic '{0}' is not implemented", static_cast<int>(type)));
}

std::shared_ptr<IBotMovementStrategy> BotMovementLogic::StrategyFor(BotMovementType type) {
    return std::make_shared<StrategyAdapter>(ForType(type));
}

bool BotMovementLogic::CanReach(Vec2Int start, const IQuillonGrid& grid,
                                const std::vector<Vec2Int>& candidates,
                                std::optional<std::vector<CustomerPathNode>>& path,
                                const TeleportPairs& pairs) {
    std::vector<Vec2Int> ordered = candidates;
    // The stable sort keeps equally distant candidates in the order given, which for FarTargets is
    // board order, so the choice between them is repeatable.
    std::stable_sort(ordered.begin(), ordered.end(), [start](Vec2Int a, Vec2Int b) {
        return SquaredDistance(start, a) < SquaredDistance(start, b);
    });
    for (Vec2Int candidate : ordered) {
        auto cells = PathHelper::CalculatePath(start, candidate, false, grid, &pairs);
        // A candidate without a path is skipped, so a farther cell can win over a nearer one that
        // is walled off. Each miss costs a full search, and nearness is straight-line distance,
        // not path length.
        if (!cells) continue;
        path = ToNodes(*cells, candidate);
        return true;
    }
    // Cleared on failure so that a path from an earlier call is not mistaken for a result.
    path.reset();
    return false;
}

bool BotMovementLogic::CanReach(Vec2Int start, const IQuillonGrid& grid, Vec2Int target,
                                std::optional<std::vector<CustomerPathNode>>& path) {
    TeleportPairs pairs = grid.GetTeleportPairs();
    // This overload fetches the teleport pairs and drops the start's entry itself; the one taking
    // candidates expects its caller to have done so, as Filler does.
    pairs.erase(start);
    auto cells = PathHelper::CalculatePath(start, target, false, grid, &pairs);
    if (!cells) {
        path.reset();
        return false;
    }
    path = ToNodes(*cells, target);
    return true;
}

}  // namespace Game::Quillon
