#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Booster/BoosterMechanicController.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"

namespace Game::Quillon {

class StopBlockersMechanicController final : public BoosterMechanicController<StopBlockersMechanic> {
public:
    explicit StopBlockersMechanicController(std::weak_ptr<const IQuillonGrid> grid)
        : _grid(std::move(grid)) {}

protected:
    // Every stop-sensitive mechanic of the board, in grid spot order.
    void ActivateBooster(StopBlockersMechanic& booster) override;

private:
    std::weak_ptr<const IQuillonGrid> _grid;
};

}  // namespace Game::Quillon
