#pragma once

#include "Game/Quillon/AnimatedBoosterView.h"
#include "Game/Quillon/StopBotMechanic.h"

namespace Game::Quillon {

// Plays its activation sound and fires the animator's "activation" on each use.
class StopBotMechanicView final : public AnimatedBoosterView<StopBotMechanic> {};

}  // namespace Game::Quillon
