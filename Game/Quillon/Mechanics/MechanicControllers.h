#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Mechanics/IMechanicController.h"
#include "Game/Quillon/Mechanics/IMovingMechanicController.h"

namespace Game::Quillon {

// Every mechanic controller of the level scene, in registration order (the order of
// Initialize and of the controller-wide ticks). A lookup walks the list once per mechanic
// type and remembers the answer (the level asks for every mechanic on every tick).
class MechanicControllers {
public:
    using ControllerPtr = std::shared_ptr<IMechanicController>;

    MechanicControllers() = default;
    explicit MechanicControllers(std::vector<ControllerPtr> controllers)
        : _controllers(std::move(controllers)) {}

    void Add(ControllerPtr controller) {
        _controllers.push_back(std::move(controller));
        _found.clear();
    }
    const std::vector<ControllerPtr>& All() const { return _controllers; }

    // The first controller whose mechanic type is exactly the mechanic's run-time type;
    // null for a kind without one (or a null mechanic).
    IMechanicController* Find(const Game::Interface::Quillon::ICellMechanic* mechanic) const;
    // That controller when it also handles step ends.
    IMovingMechanicController* FindMoving(const Game::Interface::Quillon::ICellMechanic* mechanic) const;

private:
    std::vector<ControllerPtr> _controllers;
    mutable std::vector<std::pair<const std::type_info*, IMechanicController*>> _found;
};

}  // namespace Game::Quillon
