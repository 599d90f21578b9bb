#pragma once

#include "Game/Quillon/Mechanics/Durable/DurableMechanic.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"

namespace Game::Quillon {

// A walkable covering of a cell; each pass of the cleaner piece takes one of its hits.
class CarpetMechanic final : public DurableMechanic {
public:
    explicit CarpetMechanic(int durability = 1) : DurableMechanic(durability) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Carpet;
    }
};

}  // namespace Game::Quillon
