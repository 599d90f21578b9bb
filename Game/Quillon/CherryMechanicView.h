/*
 * Joins the cherry's typed view with the destroyable view and adds nothing to either.
 */
#pragma once

#include "Game/Quillon/CherryMechanic.h"
#include "Game/Quillon/DestroyableMechanicView.h"
#include "Game/Quillon/MechanicView.h"

namespace Game::Quillon {

class CherryMechanicView final : public MechanicView<CherryMechanic>, public DestroyableMechanicView {};

}  // namespace Game::Quillon
