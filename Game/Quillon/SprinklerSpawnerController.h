#pragma once

#include "Game/Quillon/BotSpawnerMechanicController.h"
#include "Game/Quillon/SprinklerSpawner.h"

namespace Game::Quillon {

// The common bot-spawner handling is all this kind needs.
using SprinklerSpawnerController = BotSpawnerMechanicController<SprinklerSpawner>;

}  // namespace Game::Quillon
