/*
 * Turns a booster activation into a Stop call on each mechanic of the grid that implements
 * IStopBlockerSensitive.
 */
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicController.h"

#include "Game/Quillon/Mechanics/StopBlockers/IStopBlockerSensitive.h"

namespace Game::Quillon {

void StopBlockersMechanicController::ActivateBooster(StopBlockersMechanic& booster) {
    // The grid is held weakly: once it is gone, nothing is stopped, but the booster still signals.
    if (auto grid = _grid.lock()) {
        for (const auto& spot : grid->GetMechanicSpots<Game::Interface::Quillon::ICellMechanic>()) {
            if (auto* sensitive = dynamic_cast<IStopBlockerSensitive*>(spot.Mechanic.get()))
                sensitive->Stop(booster.Duration());
        }
    }
    booster.ActivateMechanic();
}

}  // namespace Game::Quillon
