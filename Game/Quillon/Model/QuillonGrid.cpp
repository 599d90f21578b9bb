/*
 * Holds the board as one flat array of cells, column after column, with a byte array of the same
 * layout in which the cells record their walkability. Single queries go through CellAt or Item,
 * which do the bounds checks, while whole-board walks go through NextCell. Queries that return a
 * LazySequence capture shared ownership of the grid and do their work only while the caller
 * iterates, so they see changes made during the walk. Highlight signals of the single cells are
 * passed on as one board-wide signal.
 */
#include "Game/Quillon/Model/QuillonGrid.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Game/Quillon/Data/PositionFormat.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPartner.h"
#include "Game/Quillon/Model/FieldUtils.h"

namespace Game::Quillon {

using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;

std::shared_ptr<CellModel> IQuillonGrid::RequireCell(Vec2Int position) const {
    auto cell = Item(position);
    if (!cell)
        throw std::out_of_range(fmt::format("Position {} is not a cell of the {}x{} board",
                                            FormatPosition(position), Width(), Height()));
    return cell;
}

// General version for any grid, at two virtual queries per existing cell. It relies on the caller
// for a span that is large enough.
void IQuillonGrid::WriteWalkableCells(std::span<std::uint8_t> out, std::size_t columnStride) const {
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const Vec2Int position{x, y};
            out[static_cast<std::size_t>(x) * columnStride + static_cast<std::size_t>(y)] =
                IsCellExists(position) && IsWalkable(position) ? 1 : 0;
        }
    }
}

QuillonGrid::QuillonGrid(int width, int height, std::span<const CellData> cells, Vec2Int offset)
    : _width(width), _height(height) {
    // Comes before the resize, because a negative size cast to size_t would turn into a huge
    // allocation.
    if (width < 0 || height < 0 || width > MaxSize || height > MaxSize)
        throw std::invalid_argument(
            fmt::format("Board size {}x{} is outside 0x0 to {}x{}", width, height, MaxSize, MaxSize));
    _cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const CellData& record : cells) {
        // Checked before adding, so that a far-off record cannot overflow the sum.
        const long long x = static_cast<long long>(record.Position.x) + offset.x;
        const long long y = static_cast<long long>(record.Position.y) + offset.y;
        if (x < 0 || y < 0 || x >= width || y >= height)
            throw std::out_of_range(fmt::format("Cell {} lies off the {}x{} board",
                                                FormatPosition(record.Position), width, height));
        Vec2Int position{static_cast<int>(x), static_cast<int>(y)};
        auto& slot = _cells[static_cast<std::size_t>(position.x) * static_cast<std::size_t>(height) +
                            static_cast<std::size_t>(position.y)];
        // Two records with the same position are accepted, and the later one takes the slot. A
        // position that no record names stays null, which is how a hole is stored.
        slot = std::make_shared<CellModel>(position);
        // The handler captures a bare this, so the connection must not outlast the grid, whereas a
        // cell may, since Item hands out shared ownership.
        _highlights.push_back(slot->OnChangeHighlight().Connect([this] { _onChangeHighlight.Invoke(); }));
    }
    // After every record: a cell replaced by a later one must not keep writing its slot.
    _walkable = std::make_shared<std::uint8_t[]>(_cells.size());
    // The index given to each cell is its slot in _cells, so both arrays can be read with x *
    // height + y. Holes have no writer and keep the 0 from the allocation, which reads as not
    // walkable.
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (_cells[i]) _cells[i]->ShareWalkable(_walkable, i);
    }
}

// Throws std::bad_weak_ptr when no shared_ptr owns the grid yet, so the sequence queries cannot be
// used from the constructor.
std::shared_ptr<const QuillonGrid> QuillonGrid::Self() const {
    return std::static_pointer_cast<const QuillonGrid>(shared_from_this());
}

// Gives a plain pointer and so avoids the reference counting of Item in frequent queries. The grid
// keeps ownership, so the pointer is for use within a call and not for storing.
const CellModel* QuillonGrid::CellAt(Vec2Int position) const {
    // Both axes need their own check, because a bad y can still land inside the array: on a board
    // of height 8, (0, 8) would compute slot 8, which belongs to (1, 0).
    if (position.x < 0 || position.y < 0 || position.x >= _width || position.y >= _height) return nullptr;
    return _cells[static_cast<std::size_t>(position.x) * static_cast<std::size_t>(_height) +
                  static_cast<std::size_t>(position.y)]
        .get();
}

std::shared_ptr<CellModel> QuillonGrid::Item(Vec2Int position) const {
    if (position.x < 0 || position.y < 0 || position.x >= _width || position.y >= _height) return nullptr;
    return _cells[static_cast<std::size_t>(position.x) * static_cast<std::size_t>(_height) +
                  static_cast<std::size_t>(position.y)];
}

bool QuillonGrid::IsValidPos(int x, int y) const {
    return CellAt(Vec2Int{x, y}) != nullptr;
}

bool QuillonGrid::IsEmpty(Vec2Int position) const {
    // No cell, no place: a hole is neither free nor walkable, rather than a null read.
    const CellModel* cell = CellAt(position);
    if (!cell) return false;
    for (const auto& mechanic : cell->Mechanics()) {
        if (mechanic->HasProperty(CellMechanicProperty::ShapeBlocker)) return false;
    }
    return true;
}

bool QuillonGrid::IsEmpty(std::span<const Vec2Int> positions) const {
    for (Vec2Int position : positions) {
        if (!IsEmpty(position)) return false;
    }
    return true;
}

bool QuillonGrid::IsWalkable(Vec2Int position) const {
    const CellModel* cell = CellAt(position);
    return cell && cell->IsWalkable();
}

void QuillonGrid::WriteWalkableCells(std::span<std::uint8_t> out, std::size_t columnStride) const {
    const std::size_t height = static_cast<std::size_t>(_height);
    // The last column needs only its own height, not a full stride: 3x4 with a stride of 6 needs 2
    // * 6 + 4 = 16 entries. Testing the width first keeps width - 1 from wrapping around on an
    // empty board.
    if (_width > 0 && height > 0 &&
        out.size() < (static_cast<std::size_t>(_width) - 1) * columnStride + height)
        throw std::out_of_range(
            fmt::format("{} entries are too few for the {}x{} board with a column stride of {}", out.size(),
                        _width, _height, columnStride));
    // Copies column by column because the stride may exceed the height; entries between columns
    // are left untouched.
    for (std::size_t x = 0; x < static_cast<std::size_t>(_width); ++x)
        std::copy_n(_walkable.get() + x * height, height, out.data() + x * columnStride);
}

LazySequence<Vec2Int> QuillonGrid::GetAdjacentPositions(Vec2Int position, bool includeDiagonal) const {
    auto self = Self();
    return LazySequence<Vec2Int>([self, position, includeDiagonal]() -> LazySequence<Vec2Int>::Generator {
        return [self, around = FieldUtils::GetAdjacentPositions(position, includeDiagonal),
                index = std::size_t{0}]() mutable -> std::optional<Vec2Int> {
            while (index < around.size()) {
                Vec2Int next = around[index++];
                // Tested when the walk reaches the neighbour, so a cell blocked after begin() but
                // before its turn is left out.
                if (self->IsValidPos(next) && self->IsWalkable(next)) return next;
            }
            return std::nullopt;
        };
    });
}

LazySequence<Vec2Int> QuillonGrid::GetEmptyAdjacentPositions(Vec2Int position, bool includeDiagonal) const {
    auto self = Self();
    auto adjacent = GetAdjacentPositions(position, includeDiagonal);
    return LazySequence<Vec2Int>([self, adjacent]() -> LazySequence<Vec2Int>::Generator {
        // Held by pointer so that copies of the generator share one position in the walk.
        auto it = std::make_shared<LazySequence<Vec2Int>::Iterator>(adjacent.begin());
        return [self, it]() -> std::optional<Vec2Int> {
            while (!(*it == LazySequence<Vec2Int>::Iterator())) {
                Vec2Int next = **it;
                // Stepping on before returning means the following neighbour has already passed
                // its walkable test when the caller gets this one. Only its emptiness is tested
                // later, on the next call.
                ++*it;
                // Stricter than walkable: a cell with only Walkable mechanics is in the adjacent
                // sequence but is dropped here. Item needs no null check, as that sequence yields
                // existing cells only.
                if (self->Item(next)->IsEmpty()) return next;
            }
            return std::nullopt;
        };
    });
}

bool QuillonGrid::FindPositionToSet(std::span<const Vec2Int> offsets, Vec2Int& position) const {
    if (_width > 0) {
        for (int x = 0; x < _width; ++x) {
            for (int y = 0; y < _height; ++y) {
                Vec2Int base{x, y};
                bool fits = true;
                // Only the targets are tested, so the base itself may be a hole unless (0, 0) is
                // among the offsets. With no offsets, the first base (0, 0) fits on any board that
                // has positions.
                for (Vec2Int offset : offsets) {
                    Vec2Int target = base + offset;
                    if (!IsValidPos(target) || !IsEmpty(target)) {
                        fits = false;
                        break;
                    }
                }
                if (fits) {
                    position = base;
                    return true;
                }
            }
        }
    }
    position = NotFound;
    return false;
}

LazySequence<Vec2Int> QuillonGrid::SelectPositions(std::function<bool(const CellModel&)> test) const {
    auto self = Self();
    return LazySequence<Vec2Int>([self, test = std::move(test)]() -> LazySequence<Vec2Int>::Generator {
        // The slot counter belongs to the generator, so every begin() restarts at the first cell.
        return [self, test, slot = std::size_t{0}]() mutable -> std::optional<Vec2Int> {
            while (auto cell = self->NextCell(slot)) {
                if (test(*cell)) return cell->Position();
            }
            return std::nullopt;
        };
    });
}

LazySequence<Vec2Int> QuillonGrid::GetAllPositions() const {
    return SelectPositions([](const CellModel&) { return true; });
}

LazySequence<Vec2Int> QuillonGrid::GetEmptyPositions() const {
    return SelectPositions([](const CellModel& cell) { return cell.IsEmpty(); });
}

Vec2Int QuillonGrid::GetCellPosition(
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) const {
    std::size_t slot = 0;
    while (auto cell = NextCell(slot)) {
        for (const auto& held : cell->Mechanics()) {
            // Compares identity, not type or content: an equal but separate mechanic is not found.
            if (held == mechanic) return cell->Position();
        }
    }
    return NotFound;
}

LazySequence<Vec2Int> QuillonGrid::GetHighlightPositions(HighlightType highlightType) const {
    return GetHighlightPositions([highlightType](HighlightType value) { return value == highlightType; });
}

LazySequence<Vec2Int> QuillonGrid::GetHighlightPositions(std::function<bool(HighlightType)> predicate) const {
    return SelectPositions([predicate = std::move(predicate)](const CellModel& cell) {
        if (!predicate(cell.HighlightType())) return false;
        // A cell without mechanics passes this loop, so an empty cell counts as walkable.
        for (const auto& mechanic : cell.Mechanics()) {
            if (!mechanic->HasProperty(CellMechanicProperty::Walkable)) return false;
        }
        return true;
    });
}

TeleportPairs QuillonGrid::GetTeleportPairs() const {
    TeleportPairs pairs;
    // Collected once, because the partner search goes through the whole list for every teleport.
    auto teleports = GetMechanicSpots<TeleportMechanic>().ToVector();
    for (const auto& spot : teleports) {
        if (pairs.contains(spot.Position)) continue;  // only a cell's first teleport counts
        const auto& partner = FindTeleportPartner(teleports, spot.Mechanic, spot.Position);
        pairs.emplace(spot.Position, GetCellPosition(partner.Mechanic));
    }
    return pairs;
}

bool QuillonGrid::CheckEmptyCellAround(Vec2Int position, Vec2Int& adjacentPosition) const {
    // Straight neighbours come first, so a diagonal cell is chosen only when none of the four is
    // walkable.
    for (Vec2Int next : GetAdjacentPositions(position, true)) {
        if (IsWalkable(next)) {
            adjacentPosition = next;
            return true;
        }
    }
    adjacentPosition = NotFound;
    return false;
}

}  // namespace Game::Quillon
