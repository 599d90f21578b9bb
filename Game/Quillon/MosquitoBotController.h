#pragma once

#include "Game/Quillon/BotMechanicController.h"
#include "Game/Quillon/MosquitoBot.h"

namespace Game::Quillon {

// The common bot handling is all this kind needs.
using MosquitoBotController = BotMechanicController<MosquitoBot>;

}  // namespace Game::Quillon
