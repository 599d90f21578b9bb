#pragma once

#include "Game/Quillon/Mechanics/Bot/BotSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"

namespace Game::Quillon {

// The common bot-spawner handling is all this kind needs.
using SprinklerSpawnerController = BotSpawnerMechanicController<SprinklerSpawner>;

}  // namespace Game::Quillon
