/*
 * Chooses the cells a bucket reaches and puts one delayed paint mark on each. Activation collects
 * the cells first and adds the marks afterwards; the painting itself is left to the marks.
 */
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"

namespace Game::Quillon {

std::vector<Engine::Scene::Vec2Int> PaintBucketMechanicController::GetVisibleCells(
    const PaintBucketMechanic& bucket, const IQuillonGrid& grid) {
    // With a radius of 2 the loops visit 25 cells, so at most 24 are returned.
    const int radius = CheatRadius.value_or(bucket.Radius());
    std::vector<Vec2Int> cells;
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const Vec2Int cell{bucket.Position.x + dx, bucket.Position.y + dy};
            if (cell == bucket.Position || !grid.IsValidPos(cell)) continue;
            // With CheckWalls the cell itself may be occupied, as IsPathClear exempts the line's
            // end; without it the cell must be empty, but what lies between does not matter.
            const bool reached = CheckWalls ? IsPathClear(grid, bucket.Position, cell) : grid.IsEmpty(cell);
            if (reached) cells.push_back(cell);
        }
    }
    return cells;
}

bool PaintBucketMechanicController::IsPathClear(const IQuillonGrid& grid, Vec2Int start, Vec2Int end) {
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    // The longer axis moves one whole cell per step. From (0,0) to (2,1) the steps are 1 and 0.5,
    // and the walk visits (0,0), (1,0) and (2,1).
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // A line of one cell has no step; dividing by zero would poison the walk.
    const float stepX = steps == 0 ? 0.f : static_cast<float>(dx) / static_cast<float>(steps);
    const float stepY = steps == 0 ? 0.f : static_cast<float>(dy) / static_cast<float>(steps);
    float x = static_cast<float>(start.x);
    float y = static_cast<float>(start.y);
    for (int i = 0; i <= steps; ++i) {
        // nearbyint rounds halves to even under the default rounding mode.
        const Vec2Int cell{static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
        if (!grid.IsValidPos(cell)) return false;
        if (cell != start && cell != end && !grid.IsEmpty(cell)) return false;
        x += stepX;
        y += stepY;
    }
    return true;
}

void PaintBucketMechanicController::CreatePaintMechanic(const IQuillonGrid& grid, Vec2Int cell) {
    if (auto model = grid.Item(cell))
        model->AddMechanic(std::make_shared<PaintMechanic>(cell, PAINT_DELAY, ActivateBoosters));
}

void PaintBucketMechanicController::ActivateBooster(PaintBucketMechanic& booster) {
    auto grid = _grid.lock();
    if (!grid) return;
    // The list is complete before the first mark is added, so new marks cannot change which cells
    // count as free.
    for (const Vec2Int cell : GetVisibleCells(booster, *grid)) CreatePaintMechanic(*grid, cell);
}

}  // namespace Game::Quillon
