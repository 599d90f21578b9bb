/*
 * Combines the mechanic view for CoinMechanic with the destroyable one and adds nothing itself.
 */
#pragma once

#include "Game/Quillon/CoinMechanic.h"
#include "Game/Quillon/DestroyableMechanicView.h"
#include "Game/Quillon/MechanicView.h"

namespace Game::Quillon {

class CoinMechanicView final : public MechanicView<CoinMechanic>, public DestroyableMechanicView {};

}  // namespace Game::Quillon
