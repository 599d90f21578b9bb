#pragma once

#include <typeinfo>

#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// A goal that counts one kind of board mechanic.
class IMechanicGoalController {
public:
    virtual ~IMechanicGoalController() = default;

    // The mechanic is of the goal's kind or derives from it.
    virtual bool IsGoalMechanic(const Game::Interface::Quillon::ICellMechanic* mechanic) const = 0;
    // The class is exactly the goal's kind.
    virtual bool IsGoalMechanicType(const std::type_info& type) const = 0;
    template <class T>
    bool IsGoalMechanic() const {
        return IsGoalMechanicType(typeid(T));
    }
};

}  // namespace Game::Quillon
