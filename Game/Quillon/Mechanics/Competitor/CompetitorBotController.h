#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"

namespace Game::Quillon {

// The common bot handling is all this kind needs.
using CompetitorBotController = BotMechanicController<CompetitorBot>;

}  // namespace Game::Quillon
