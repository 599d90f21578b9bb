/*
 * Joins the booster view of PaintBucketMechanic with the destroyable view; the two bases supply
 * everything, and nothing is overridden here.
 */
#pragma once

#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/View/Mechanics/BoosterMechanicView.h"
#include "Game/Quillon/View/Mechanics/DestroyableMechanicView.h"

namespace Game::Quillon {

class PaintBucketMechanicView final : public BoosterMechanicView<PaintBucketMechanic>,
                                      public DestroyableMechanicView {};

}  // namespace Game::Quillon
