#pragma once

#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawner.h"

namespace Game::Quillon {

// The common bot-spawner handling is all this kind needs.
using CompetitorSpawnerController = BotSpawnerMechanicController<CompetitorSpawner>;

}  // namespace Game::Quillon
