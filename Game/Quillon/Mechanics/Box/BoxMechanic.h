#pragma once

#include "Game/Quillon/Mechanics/Durable/DurableMechanic.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"

namespace Game::Quillon {

// An obstacle that blocks its cell; each time it stops the cleaner piece it takes a hit.
class BoxMechanic final : public DurableMechanic {
public:
    explicit BoxMechanic(int durability = 1) : DurableMechanic(durability) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Box;
    }
};

}  // namespace Game::Quillon
