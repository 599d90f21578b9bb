#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"

namespace Game::Quillon {

// The common bot handling is all this kind needs.
using MosquitoBotController = BotMechanicController<MosquitoBot>;

}  // namespace Game::Quillon
