/*
 * Uses the common bot view for CompetitorBot without any additions.
 */
#pragma once

#include "Game/Quillon/BotMechanicView.h"
#include "Game/Quillon/CompetitorBot.h"

namespace Game::Quillon {

class CompetitorBotView final : public BotMechanicView<CompetitorBot> {};

}  // namespace Game::Quillon
