#pragma once

#include <memory>
#include <utility>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Quillon {

// A mechanic with the cell it sits on; the grid's typed spot queries give the mechanic as
// the queried class.
template <class TMechanic = Game::Interface::Quillon::ICellMechanic>
struct MechanicSpot {
    MechanicSpot(Engine::Scene::Vec2Int position, std::shared_ptr<TMechanic> mechanic)
        : Position(position), Mechanic(std::move(mechanic)) {}

    Engine::Scene::Vec2Int Position;
    std::shared_ptr<TMechanic> Mechanic;
};

}  // namespace Game::Quillon
