/*
 * Turns the untyped step calls of a moving mechanic into typed hooks for kind T. The two entry
 * points are final, so a derived controller overrides MoveFinished and NewMove; a mechanic of
 * another type throws std::bad_cast, and null is passed on as null.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/IMovingMechanicController.h"
#include "Game/Quillon/Mechanics/MechanicController.h"

namespace Game::Quillon {

// Base of the controller of a moving mechanic kind T.
template <class T>
class MovingMechanicController : public MechanicController<T>, public IMovingMechanicController {
public:
    using CellMechanicPtr = IMechanicController::CellMechanicPtr;

    void OnMoveFinished(const CellMechanicPtr& mechanic) final { MoveFinished(ControllerCast<T>(mechanic)); }
    void OnNewMove(const CellMechanicPtr& mechanic) final { NewMove(ControllerCast<T>(mechanic)); }
    // No restriction by default; an override gets the mechanic untyped and has to cast it itself.
    bool CanMoveToCell(const CellMechanicPtr& /*mechanic*/, Engine::Scene::Vec2Int /*cell*/) override {
        return true;
    }

protected:
    virtual void MoveFinished(const std::shared_ptr<T>& mechanic) = 0;
    virtual void NewMove(const std::shared_ptr<T>& /*mechanic*/) {}
};

}  // namespace Game::Quillon
