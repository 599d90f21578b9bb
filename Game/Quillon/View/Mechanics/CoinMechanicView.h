/*
 * Joins the coin's model binding to the destroy sound and effect; the two bases supply all
 * behaviour.
 */
#pragma once

#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/View/Mechanics/DestroyableMechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

class CoinMechanicView final : public MechanicView<CoinMechanic>, public DestroyableMechanicView {};

}  // namespace Game::Quillon
