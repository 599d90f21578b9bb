/*
 * Binds the shared durable data to CarpetMechanic and adds no keys.
 */
#pragma once

#include "Game/Quillon/CarpetMechanic.h"
#include "Game/Quillon/DurableMechanicData.h"

namespace Game::Quillon {

class CarpetMechanicData final : public DurableMechanicData<CarpetMechanic> {};

}  // namespace Game::Quillon
