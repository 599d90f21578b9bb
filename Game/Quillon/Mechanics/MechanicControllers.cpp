/*
 * Maps a mechanic to its controller by exact run-time type, scanning the registered list on a
 * type's first lookup and answering later ones from a cache.
 */
#include "Game/Quillon/Mechanics/MechanicControllers.h"

#include <typeinfo>

namespace Game::Quillon {

IMechanicController* MechanicControllers::Find(
    const Game::Interface::Quillon::ICellMechanic* mechanic) const {
    if (!mechanic) return nullptr;
    const std::type_info& type = typeid(*mechanic);
    for (const auto& [known, controller] : _found) {
        if (known == &type) return controller;
    }
    IMechanicController* match = nullptr;
    for (const auto& controller : _controllers) {
        if (controller && controller->MechanicType() == type) {
            match = controller.get();
            break;
        }
    }
    // A null match is remembered too, so a kind without a controller costs one scan. The raw
    // pointers rely on _controllers owning the objects.
    _found.emplace_back(&type, match);
    return match;
}

IMovingMechanicController* MechanicControllers::FindMoving(
    const Game::Interface::Quillon::ICellMechanic* mechanic) const {
    return dynamic_cast<IMovingMechanicController*>(Find(mechanic));
}

}  // namespace Game::Quillon
