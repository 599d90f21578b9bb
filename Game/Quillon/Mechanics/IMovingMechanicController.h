#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/IMechanicController.h"

namespace Game::Quillon {

// The step ends of the moving mechanics of one kind.
class IMovingMechanicController {
public:
    using CellMechanicPtr = IMechanicController::CellMechanicPtr;

    virtual ~IMovingMechanicController() = default;

    // A step has just ended (or the mechanic stands with no step to make): the controller
    // decides the direction of the next one.
    virtual void OnMoveFinished(const CellMechanicPtr& mechanic) = 0;
    // The next cell is fixed (or the mechanic stopped).
    virtual void OnNewMove(const CellMechanicPtr& mechanic) = 0;
    // Whether this controller lets the mechanic enter the cell; the board's own rules apply
    // as well.
    virtual bool CanMoveToCell(const CellMechanicPtr& mechanic, Engine::Scene::Vec2Int cell) = 0;
};

}  // namespace Game::Quillon
