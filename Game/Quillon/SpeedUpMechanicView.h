/*
 * Binds the shared animated booster view to SpeedUpMechanic and adds nothing of its own.
 */
#pragma once

#include "Game/Quillon/AnimatedBoosterView.h"
#include "Game/Quillon/SpeedUpMechanic.h"

namespace Game::Quillon {

class SpeedUpMechanicView final : public AnimatedBoosterView<SpeedUpMechanic> {};

}  // namespace Game::Quillon
