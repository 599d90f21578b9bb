#pragma once

#include "Game/Quillon/Mechanics/StopBot/StopBotMechanic.h"
#include "Game/Quillon/View/Mechanics/AnimatedBoosterView.h"

namespace Game::Quillon {

// Plays its activation sound and fires the animator's "activation" on each use.
class StopBotMechanicView final : public AnimatedBoosterView<StopBotMechanic> {};

}  // namespace Game::Quillon
