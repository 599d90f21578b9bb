/*
 * Joins the cherry's model binding to the destroy sound and effect, with no behaviour of its own.
 */
#pragma once

#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/View/Mechanics/DestroyableMechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

class CherryMechanicView final : public MechanicView<CherryMechanic>, public DestroyableMechanicView {};

}  // namespace Game::Quillon
