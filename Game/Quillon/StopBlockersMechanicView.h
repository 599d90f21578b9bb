/*
 * Binds the shared animated booster view to StopBlockersMechanic and adds nothing of its own.
 */
#pragma once

#include "Game/Quillon/AnimatedBoosterView.h"
#include "Game/Quillon/StopBlockersMechanic.h"

namespace Game::Quillon {

class StopBlockersMechanicView final : public AnimatedBoosterView<StopBlockersMechanic> {};

}  // namespace Game::Quillon
