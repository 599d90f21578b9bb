/*
 * Joins the booster view for PaintBucketMechanic and the destroyable view in one final type, with
 * no members of its own.
 */
#pragma once

#include "Game/Quillon/BoosterMechanicView.h"
#include "Game/Quillon/DestroyableMechanicView.h"
#include "Game/Quillon/PaintBucketMechanic.h"

namespace Game::Quillon {

class PaintBucketMechanicView final : public BoosterMechanicView<PaintBucketMechanic>,
                                      public DestroyableMechanicView {};

}  // namespace Game::Quillon
