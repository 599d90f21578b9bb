#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanicController.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

// Runs the paint bucket's marks in the level's tick: each mark cleans its cell once its
// delay has run out. The grid is the level's and is held weakly.
class PaintLevelController {
public:
    explicit PaintLevelController(std::weak_ptr<const IQuillonGrid> grid) : _grid(std::move(grid)) {}

    void Tick(const std::shared_ptr<PaintMechanic>& mark, float delta) {
        auto grid = _grid.lock();
        if (grid && mark) PaintMechanicController::Tick(*mark, *grid, delta);
    }

private:
    std::weak_ptr<const IQuillonGrid> _grid;
};

}  // namespace Game::Quillon
