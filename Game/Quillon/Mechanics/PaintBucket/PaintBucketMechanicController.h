#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// Paints the bucket's square: one delayed paint mark per reached cell.
class PaintBucketMechanicController final : public BoosterMechanicController<PaintBucketMechanic> {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    static constexpr float PAINT_DELAY = 0.2f;
    // Process-wide switches of the developer cheats. While CheatRadius holds a value it
    // replaces every bucket's own radius.
    static inline std::optional<int> CheatRadius = 2;
    static inline bool ActivateBoosters = false;
    static inline bool CheckWalls = false;

    explicit PaintBucketMechanicController(std::weak_ptr<const IQuillonGrid> grid) : _grid(std::move(grid)) {}

    // The square around the bucket (x outer, y inner, each from -r to r), without the
    // bucket's cell, keeping valid cells that are free for placing or, with CheckWalls,
    // reached along a clear line.
    static std::vector<Vec2Int> GetVisibleCells(const PaintBucketMechanic& bucket, const IQuillonGrid& grid);
    // Walks the line in single precision, rounding halves to even; every cell on it must
    // exist, and all but the two ends must be free for placing.
    static bool IsPathClear(const IQuillonGrid& grid, Vec2Int start, Vec2Int end);
    // A mark with PAINT_DELAY on the cell, added to its list (no event, no view).
    static void CreatePaintMechanic(const IQuillonGrid& grid, Vec2Int cell);

protected:
    void ActivateBooster(PaintBucketMechanic& booster) override;

private:
    std::weak_ptr<const IQuillonGrid> _grid;
};

}  // namespace Game::Quillon
