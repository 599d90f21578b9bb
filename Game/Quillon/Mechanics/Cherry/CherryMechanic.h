/*
 * A pick-up that remembers its own cell, so that its controller can test it without searching the
 * grid.
 */
#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// A cherry for the cherry goal.
class CherryMechanic final : public BaseCellMechanic {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Pickup;
    }

    // Must match the cell that holds the cherry: collection compares it with the piece's cell and
    // looks up the cell to empty by it.
    Engine::Scene::Vec2Int Position{};
};

}  // namespace Game::Quillon
