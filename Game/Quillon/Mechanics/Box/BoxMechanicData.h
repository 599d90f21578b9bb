/*
 * Gives boxes the common durable level data, with BoxMechanic as the model type.
 */
#pragma once

#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicData.h"

namespace Game::Quillon {

class BoxMechanicData final : public DurableMechanicData<BoxMechanic> {};

}  // namespace Game::Quillon
