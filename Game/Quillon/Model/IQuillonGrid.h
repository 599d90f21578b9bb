#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportPairs.h"
#include "Game/Quillon/Model/CellModel.h"
#include "Game/Quillon/Model/LazySequence.h"
#include "Game/Quillon/Model/MechanicSpot.h"

namespace Game::Quillon {

// The board of one level as the gameplay sees it. Positions outside the board or on a hole
// hold no cell; searches answer (-1, -1) when they find nothing. Every sequence is computed
// while it is iterated, cells in x-major order (x from 0, and for each x, y from 0) and
// mechanics in list order within a cell; a sequence keeps the grid alive while it is walked.
// The grid is always owned by a shared_ptr.
class IQuillonGrid : public std::enable_shared_from_this<IQuillonGrid> {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    static constexpr Vec2Int NotFound{-1, -1};

    virtual ~IQuillonGrid() = default;

    // Raised whenever any cell's highlight changes (without telling which).
    virtual Engine::Runtime::Signal<>& OnChangeHighlight() = 0;

    virtual bool IsCellExists(Vec2Int position) const = 0;
    // The cell at the position; null outside the board or on a hole.
    virtual std::shared_ptr<CellModel> Item(Vec2Int position) const = 0;
    std::shared_ptr<CellModel> operator[](Vec2Int position) const { return Item(position); }
    // Free for placing: the cell holds no ShapeBlocker. False where there is no cell.
    virtual bool IsEmpty(Vec2Int position) const = 0;
    virtual bool IsValidPos(int x, int y) const = 0;
    virtual bool IsValidPos(Vec2Int position) const = 0;
    // Neighbours with a walkable cell, in the order of FieldUtils::GetAdjacentPositions.
    virtual LazySequence<Vec2Int> GetAdjacentPositions(Vec2Int position, bool includeDiagonal) const = 0;
    // Those neighbours whose cell holds no mechanic at all.
    virtual LazySequence<Vec2Int> GetEmptyAdjacentPositions(Vec2Int position, bool includeDiagonal) const = 0;
    // Every listed position is free for placing; true for an empty list.
    virtual bool IsEmpty(std::span<const Vec2Int> positions) const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The cell holds no mechanic or only Walkable ones. False where there is no cell.
    virtual bool IsWalkable(Vec2Int position) const = 0;
    // IsCellExists and IsWalkable for the whole board in one call, 1 or 0 per position:
    // column x starts at out[x * columnStride] and holds Height() entries. The path search
    // reads every cell it may step on, and one pass costs far less than a call per cell.
    virtual void WriteWalkableCells(std::span<std::uint8_t> out, std::size_t columnStride) const;
    // First base (x-major) at which every base + offset is a valid, free position.
    virtual bool FindPositionToSet(std::span<const Vec2Int> offsets, Vec2Int& position) const = 0;
    virtual LazySequence<Vec2Int> GetAllPositions() const = 0;
    virtual LazySequence<Vec2Int> GetEmptyPositions() const = 0;
    // The first cell holding this very mechanic; (-1, -1) when none does.
    virtual Vec2Int GetCellPosition(
        const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) const = 0;
    // Cells with that highlight whose mechanics are all walkable.
    virtual LazySequence<Vec2Int> GetHighlightPositions(
        Game::Interface::Quillon::HighlightType highlightType) const = 0;
    virtual LazySequence<Vec2Int> GetHighlightPositions(
        std::function<bool(Game::Interface::Quillon::HighlightType)> predicate) const = 0;
    // Built anew on every call; a teleport without a partner of its group is an error.
    virtual TeleportPairs GetTeleportPairs() const = 0;

    // The cell at the position, or std::out_of_range naming the position: for data that
    // must not name a place off the board (stored mechanics, spawn targets).
    std::shared_ptr<CellModel> RequireCell(Vec2Int position) const;

    template <class T>
    LazySequence<Vec2Int> GetCellMechanicPositions() const {
        auto self = shared_from_this();
        return LazySequence<Vec2Int>([self]() -> LazySequence<Vec2Int>::Generator {
            return [self, slot = std::size_t{0}]() mutable -> std::optional<Vec2Int> {
                while (auto cell = self->NextCell(slot)) {
                    if (cell->template GetMechanic<T>()) return cell->Position();
                }
                return std::nullopt;
            };
        });
    }

    template <class T>
    LazySequence<MechanicSpot<T>> GetMechanicSpots() const {
        auto self = shared_from_this();
        return LazySequence<MechanicSpot<T>>([self]() -> typename LazySequence<MechanicSpot<T>>::Generator {
            struct Walk {
                std::size_t slot = 0;
                std::shared_ptr<CellModel> cell;
                // The cell's list as it stood on reaching the cell, so that a caller may
                // take the mechanic it was given off the cell while walking.
                std::vector<CellModel::MechanicPtr> mechanics;
                std::size_t index = 0;
            };
            return [self, walk = Walk{}]() mutable -> std::optional<MechanicSpot<T>> {
                for (;;) {
                    while (walk.index < walk.mechanics.size()) {
                        auto typed = std::dynamic_pointer_cast<T>(walk.mechanics[walk.index++]);
                        if (typed) return MechanicSpot<T>(walk.cell->Position(), std::move(typed));
                    }
                    walk.cell = self->NextCell(walk.slot);
                    if (!walk.cell) return std::nullopt;
                    walk.mechanics = walk.cell->Mechanics();
                    walk.index = 0;
                }
            };
        });
    }

    template <class T>
    LazySequence<std::shared_ptr<T>> GetCellMechanics() const {
        auto spots = GetMechanicSpots<T>();
        return LazySequence<std::shared_ptr<T>>(
            [spots]() -> typename LazySequence<std::shared_ptr<T>>::Generator {
                auto it = std::make_shared<typename LazySequence<MechanicSpot<T>>::Iterator>(spots.begin());
                return [it]() -> std::optional<std::shared_ptr<T>> {
                    if (*it == typename LazySequence<MechanicSpot<T>>::Iterator()) return std::nullopt;
                    auto mechanic = (*it)->Mechanic;
                    ++*it;
                    return mechanic;
                };
            });
    }

protected:
    // The next existing cell from slot `slot` on (x-major), advancing `slot` past it; null
    // at the end.
    std::shared_ptr<CellModel> NextCell(std::size_t& slot) const {
        const std::size_t height = static_cast<std::size_t>(Height() > 0 ? Height() : 0);
        const std::size_t count = height * static_cast<std::size_t>(Width() > 0 ? Width() : 0);
        while (slot < count) {
            std::size_t current = slot++;
            if (auto cell =
                    Item(Vec2Int{static_cast<int>(current / height), static_cast<int>(current % height)}))
                return cell;
        }
        return nullptr;
    }
};

}  // namespace Game::Quillon
