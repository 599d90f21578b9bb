#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

// A common bot; its spawner keeps at most three alive.
class MosquitoBot : public BotMechanic {};

}  // namespace Game::Quillon
