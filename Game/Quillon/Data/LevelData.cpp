/*
 * Checks that a level's stored data can be played, and offers small helpers to add and find its
 * mechanics. Validate is the entry point: it derives the bounding rectangle with GridBounds,
 * collects the cells into a set, and hands both to the area check before the teleport check runs.
 * The first problem found ends the run with an InvalidLevelException. The order matters, because
 * later checks rely on what earlier ones have established, such as every mechanic standing on a
 * cell.
 */
#include "Game/Quillon/Data/LevelData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanicData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"
#include "Game/Quillon/Model/QuillonGrid.h"

namespace Game::Quillon {

namespace {

// Counts both ends, so -2 to 3 gives 6. The 64-bit arithmetic keeps extreme coordinates from
// overflowing, and a span too large for int is capped at its maximum, which still compares as too
// large instead of wrapping to a negative size.
int Span(std::int64_t min, std::int64_t max) {
    const std::int64_t span = max - min + 1;
    return span > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(span);
}

// Names a mechanic for error messages by its registered JSON key, or plainly "mechanic" when its
// type has none.
std::string KindOf(const MechanicData& mechanic) {
    std::string key = Core::Json::JsonPolymorphBuilder::GetTarget(typeid(mechanic));
    return key.empty() ? std::string("mechanic") : key;
}

}  // namespace

// The smallest rectangle around the cells, holes included: cells (-1, 0) and (2, 4) give position
// (-1, 0) and size 4x5. Without cells it is the default value, as there is no front cell to start
// from.
BoardBounds LevelData::GridBounds() const {
    if (Cells.empty()) return {};
    int minX = Cells.front().Position.x, maxX = minX;
    int minY = Cells.front().Position.y, maxY = minY;
    for (const CellData& cell : Cells) {
        minX = std::min(minX, cell.Position.x);
        maxX = std::max(maxX, cell.Position.x);
        minY = std::min(minY, cell.Position.y);
        maxY = std::max(maxY, cell.Position.y);
    }
    return {{minX, minY, 0}, {Span(minX, maxX), Span(minY, maxY), 0}};
}

// A level without cells never passes: a mechanic in it is off the board, and without mechanics
// there is no player piece.
void LevelData::Validate(std::string_view levelName) const {
    const auto outside = [](Engine::Scene::Vec2Int p) {
        return p.x < -MaxCoordinate || p.x > MaxCoordinate || p.y < -MaxCoordinate || p.y > MaxCoordinate;
    };
    for (const CellData& cell : Cells) {
        if (outside(cell.Position)) {
            throw InvalidLevelException(
                fmt::format("Level '{}': cell at ({}, {}) is beyond the coordinate limit {}", levelName,
                            cell.Position.x, cell.Position.y, MaxCoordinate));
        }
    }
    const BoardBounds bounds = GridBounds();
    if (bounds.Size.x > QuillonGrid::MaxSize || bounds.Size.y > QuillonGrid::MaxSize) {
        throw InvalidLevelException(fmt::format("Level '{}' is {}x{} cells, larger than the maximum {}x{}",
                                                levelName, bounds.Size.x, bounds.Size.y, QuillonGrid::MaxSize,
                                                QuillonGrid::MaxSize));
    }
    // Duplicate cell records collapse into one here; the set serves the mechanic, respawn and
    // decoration lookups.
    std::set<Engine::Scene::Vec2Int> cells;
    for (const CellData& cell : Cells) cells.insert(cell.Position);
    for (const auto& mechanic : Mechanics) {
        // Null entries are tolerated. The later loops skip them as well, since dynamic_cast of a
        // null pointer gives null.
        if (!mechanic) continue;
        if (!cells.contains(mechanic->Position)) {
            throw InvalidLevelException(fmt::format("Level '{}': {} at ({}, {}) is off the board", levelName,
                                                    KindOf(*mechanic), mechanic->Position.x,
                                                    mechanic->Position.y));
        }
    }
    // A returning booster must find its listed cell on the board.
    for (const auto& mechanic : Mechanics) {
        const auto* booster = dynamic_cast<const BoosterMechanicData*>(mechanic.get());
        if (!booster) continue;
        for (const Engine::Scene::Vec2Int p : booster->RespawnPosition) {
            if (!cells.contains(p)) {
                throw InvalidLevelException(
                    fmt::format("Level '{}': {} at ({}, {}) respawns off the board at ({}, {})", levelName,
                                KindOf(*mechanic), booster->Position.x, booster->Position.y, p.x, p.y));
            }
        }
    }
    // Without the piece the level cannot be taken over; refuse it here, not at the start.
    const bool hasPlayer = std::any_of(Mechanics.begin(), Mechanics.end(), [](const auto& mechanic) {
        return dynamic_cast<const PlayerMechanicData*>(mechanic.get()) != nullptr;
    });
    if (!hasPlayer) throw InvalidLevelException(fmt::format("Level '{}' has no player piece", levelName));
    ValidateAreas(levelName, bounds, cells);
    ValidateTeleports(levelName);
}

void LevelData::ValidateAreas(std::string_view levelName, const BoardBounds& bounds,
                              const std::set<Engine::Scene::Vec2Int>& cells) const {
    // A mechanic covering a rectangle from its cell (an ad-locked area, a decoration) is laid
    // out cell by cell when the level starts: an area larger than the board would take memory
    // without end.
    const std::int64_t maxX = static_cast<std::int64_t>(bounds.Position.x) + bounds.Size.x - 1;
    // The last row of the board, inclusive: position 0 and size 5 give 4.
    const std::int64_t maxY = static_cast<std::int64_t>(bounds.Position.y) + bounds.Size.y - 1;
    for (const auto& mechanic : Mechanics) {
        Engine::Scene::Vec2Int size;
        bool coversCells = false;
        if (const auto* lock = dynamic_cast<const AdPlaceLockMechanicData*>(mechanic.get())) {
            size = lock->Size;
        } else if (const auto* decoration = dynamic_cast<const DecorationMechanicData*>(mechanic.get())) {
            size = decoration->Size;
            coversCells = true;
        } else {
            continue;
        }
        const Engine::Scene::Vec2Int at = mechanic->Position;
        // Must come before the cell walk, which would run zero times for a size below 1 and so
        // accept it.
        if (size.x < 1 || size.y < 1) {
            throw InvalidLevelException(
                fmt::format("Level '{}': {} at ({}, {}) has \"Size\" {};{}, not at least 1;1", levelName,
                            KindOf(*mechanic), at.x, at.y, size.x, size.y));
        }
        // Only the far edges need a test, because Validate has already placed the mechanic's own
        // cell on the board. On a board ending at x 4, a mechanic at x 3 may be 2 wide (3 + 2 - 1
        // = 4) but not 3. The sum is 64-bit because a huge stored size would overflow int.
        if (at.x + static_cast<std::int64_t>(size.x) - 1 > maxX ||
            at.y + static_cast<std::int64_t>(size.y) - 1 > maxY) {
            throw InvalidLevelException(fmt::format(
                "Level '{}': {} at ({}, {}) has \"Size\" {};{}, which reaches beyond the {}x{} board",
                levelName, KindOf(*mechanic), at.x, at.y, size.x, size.y, bounds.Size.x, bounds.Size.y));
        }
        // A decoration stands on every cell it covers; an area may span holes.
        if (!coversCells) continue;
        // The walk is no larger than the board, as the extent was checked above.
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                const Engine::Scene::Vec2Int point{at.x + x, at.y + y};
                if (cells.contains(point)) continue;
                throw InvalidLevelException(fmt::format(
                    "Level '{}': {} at ({}, {}) with \"Size\" {};{} covers ({}, {}), which is no cell",
                    levelName, KindOf(*mechanic), at.x, at.y, size.x, size.y, point.x, point.y));
            }
        }
    }
}

void LevelData::ValidateTeleports(std::string_view levelName) const {
    // A lone teleport would send a mover nowhere: refuse it here rather than mid-level.
    std::map<TeleportMechanicGroupType, std::vector<Engine::Scene::Vec2Int>> groups;
    for (const auto& mechanic : Mechanics) {
        if (const auto* teleport = dynamic_cast<const TeleportMechanicData*>(mechanic.get()))
            groups[teleport->GroupType].push_back(teleport->Position);
    }
    for (const auto& [group, positions] : groups) {
        // Two or more teleports in a group pass. A group enters the map only with its first
        // teleport, so an unused group is not reported.
        if (positions.size() == 1) {
            // The message counts groups from 1, so the enum value 0 reads as Group1.
            throw InvalidLevelException(
                fmt::format("Level '{}': teleport at ({}, {}) of Group{} has no partner", levelName,
                            positions.front().x, positions.front().y, static_cast<int>(group) + 1));
        }
    }
}

// Adding the same object twice has no effect. The comparison is by pointer, so two separate
// mechanics with equal contents are both kept.
void LevelData::AddMechanic(const std::shared_ptr<MechanicData>& mechanic) {
    if (std::find(Mechanics.begin(), Mechanics.end(), mechanic) == Mechanics.end())
        Mechanics.push_back(mechanic);
}

// Unlike the overload for cell mechanics, this one appends without looking for a duplicate.
void LevelData::AddMechanic(const std::shared_ptr<ExternalMechanicData>& mechanic) {
    ExternalMechanics.push_back(mechanic);
}

// Matches the exact dynamic type: asking for a base class does not find its derived kinds, unlike
// the dynamic_cast tests in Validate. The null test comes first because typeid throws
// std::bad_typeid on a dereferenced null pointer.
bool LevelData::HasMechanic(const std::type_info& type) const {
    return std::any_of(Mechanics.begin(), Mechanics.end(),
                       [&](const auto& mechanic) { return mechanic && typeid(*mechanic) == type; });
}

}  // namespace Game::Quillon
