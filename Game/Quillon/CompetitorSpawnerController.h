#pragma once

#include "Game/Quillon/BotSpawnerMechanicController.h"
#include "Game/Quillon/CompetitorSpawner.h"

namespace Game::Quillon {

// The common bot-spawner handling is all this kind needs.
using CompetitorSpawnerController = BotSpawnerMechanicController<CompetitorSpawner>;

}  // namespace Game::Quillon
