#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// The board model of one level: one CellModel per existing cell slot. The set of cells is
// fixed at construction; cells change only through their mechanic lists and highlights.
class QuillonGrid : public IQuillonGrid {
public:
    // Boards larger than this, either way, are refused: level data is outside input.
    static constexpr int MaxSize = 64;

    // Cells at record position + offset. Throws std::invalid_argument for a size outside
    // 0..MaxSize and std::out_of_range for a record that lands outside width by height.
    // A later record at the same position replaces the earlier cell.
    QuillonGrid(int width, int height, std::span<const CellData> cells, Vec2Int offset);
    QuillonGrid(const QuillonGrid&) = delete;
    QuillonGrid& operator=(const QuillonGrid&) = delete;

    Engine::Runtime::Signal<>& OnChangeHighlight() override { return _onChangeHighlight; }

    bool IsCellExists(Vec2Int position) const override { return IsValidPos(position); }
    std::shared_ptr<CellModel> Item(Vec2Int position) const override;
    bool IsEmpty(Vec2Int position) const override;
    bool IsValidPos(int x, int y) const override;
    bool IsValidPos(Vec2Int position) const override { return IsValidPos(position.x, position.y); }
    LazySequence<Vec2Int> GetAdjacentPositions(Vec2Int position, bool includeDiagonal) const override;
    LazySequence<Vec2Int> GetEmptyAdjacentPositions(Vec2Int position, bool includeDiagonal) const override;
    bool IsEmpty(std::span<const Vec2Int> positions) const override;
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    bool IsWalkable(Vec2Int position) const override;
    void WriteWalkableCells(std::span<std::uint8_t> out, std::size_t columnStride) const override;
    bool FindPositionToSet(std::span<const Vec2Int> offsets, Vec2Int& position) const override;
    LazySequence<Vec2Int> GetAllPositions() const override;
    LazySequence<Vec2Int> GetEmptyPositions() const override;
    Vec2Int GetCellPosition(
        const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) const override;
    LazySequence<Vec2Int> GetHighlightPositions(
        Game::Interface::Quillon::HighlightType highlightType) const override;
    LazySequence<Vec2Int> GetHighlightPositions(
        std::function<bool(Game::Interface::Quillon::HighlightType)> predicate) const override;
    TeleportPairs GetTeleportPairs() const override;

    // The first walkable neighbour, diagonals included; false with (-1, -1) when none.
    bool CheckEmptyCellAround(Vec2Int position, Vec2Int& adjacentPosition) const;

private:
    // No reference count traffic: the hot queries (path finding) go through here.
    const CellModel* CellAt(Vec2Int position) const;
    // Cells in x-major order that pass the test, as positions.
    LazySequence<Vec2Int> SelectPositions(std::function<bool(const CellModel&)> test) const;
    std::shared_ptr<const QuillonGrid> Self() const;

    int _width;
    int _height;
    // Indexed [x * height + y]; a hole holds null.
    std::vector<std::shared_ptr<CellModel>> _cells;
    // Each cell's walkability, 0 for a hole, indexed like _cells and written by the cells
    // as their lists change: the path search copies it instead of asking every mechanic.
    std::shared_ptr<std::uint8_t[]> _walkable;
    // The grid's subscription to each cell's highlight event; a cell that outlives the grid
    // never calls back.
    std::vector<Engine::Runtime::Connection> _highlights;
    Engine::Runtime::Signal<> _onChangeHighlight;
};

}  // namespace Game::Quillon
