/*
 * Binds the shared durable data to BoxMechanic and adds nothing.
 */
#pragma once

#include "Game/Quillon/BoxMechanic.h"
#include "Game/Quillon/DurableMechanicData.h"

namespace Game::Quillon {

class BoxMechanicData final : public DurableMechanicData<BoxMechanic> {};

}  // namespace Game::Quillon
