/*
 * Gives carpets the common durable level data, with CarpetMechanic as the model type.
 */
#pragma once

#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicData.h"

namespace Game::Quillon {

class CarpetMechanicData final : public DurableMechanicData<CarpetMechanic> {};

}  // namespace Game::Quillon
