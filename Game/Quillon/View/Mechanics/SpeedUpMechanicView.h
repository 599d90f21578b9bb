/*
 * Applies the shared animated booster view to SpeedUpMechanic, with nothing added.
 */
#pragma once

#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/View/Mechanics/AnimatedBoosterView.h"

namespace Game::Quillon {

class SpeedUpMechanicView final : public AnimatedBoosterView<SpeedUpMechanic> {};

}  // namespace Game::Quillon
