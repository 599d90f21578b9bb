/*
 * Applies the shared animated booster view to StopBlockersMechanic, with no behaviour added.
 */
#pragma once

#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanic.h"
#include "Game/Quillon/View/Mechanics/AnimatedBoosterView.h"

namespace Game::Quillon {

class StopBlockersMechanicView final : public AnimatedBoosterView<StopBlockersMechanic> {};

}  // namespace Game::Quillon
