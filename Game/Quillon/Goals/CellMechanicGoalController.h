/*
 * Adds to a counting goal the test of whether a mechanic, given as an object or as a type, belongs
 * to the goal.
 */
#pragma once

#include <typeinfo>

#include "Game/Quillon/Goals/CountingGoalController.h"
#include "Game/Quillon/Goals/IMechanicGoalController.h"

namespace Game::Quillon {

// A counting goal over the mechanics of class TMechanic.
template <class TMechanic, class TGoal>
class CellMechanicGoalController : public CountingGoalController<TGoal>, public IMechanicGoalController {
public:
    // Accepts subclasses of TMechanic as well; null gives false.
    bool IsGoalMechanic(const Game::Interface::Quillon::ICellMechanic* mechanic) const override {
        return dynamic_cast<const TMechanic*>(mechanic) != nullptr;
    }
    // Matches the exact type only, so a subclass is refused here.
    bool IsGoalMechanicType(const std::type_info& type) const override { return type == typeid(TMechanic); }
    using IMechanicGoalController::IsGoalMechanic;
};

}  // namespace Game::Quillon
