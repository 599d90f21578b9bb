/*
 * Fixes the generic bot view to competitor bots and adds nothing to it.
 */
#pragma once

#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/View/Mechanics/BotMechanicView.h"

namespace Game::Quillon {

class CompetitorBotView final : public BotMechanicView<CompetitorBot> {};

}  // namespace Game::Quillon
