#pragma once

#include "Game/Quillon/BaseCellMechanic.h"
#include "Game/Quillon/MechanicProperties.h"

namespace Game::Quillon {

// The one-cell wall a hatch raises: not walkable, not free for placing, highlight locked.
class HatchWallMechanic : public BaseCellMechanic {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Decoration;
    }
};

}  // namespace Game::Quillon
