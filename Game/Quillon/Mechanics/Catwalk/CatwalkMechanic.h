#pragma once

#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// A cell piece on its own tile layer. As a ShapeBlocker no step or turn enters it and as a
// CellLock its highlight never changes; it is Walkable only for rules that test walkability
// alone (a tank pushing the player).
class CatwalkMechanic : public BaseCellMechanic {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Catwalk;
    }
};

}  // namespace Game::Quillon
