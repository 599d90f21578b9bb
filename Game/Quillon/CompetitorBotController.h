#pragma once

#include "Game/Quillon/BotMechanicController.h"
#include "Game/Quillon/CompetitorBot.h"

namespace Game::Quillon {

// The common bot handling is all this kind needs.
using CompetitorBotController = BotMechanicController<CompetitorBot>;

}  // namespace Game::Quillon
