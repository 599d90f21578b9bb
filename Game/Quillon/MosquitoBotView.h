/*
 * Gives MosquitoBot a concrete view type that adds nothing to the common bot view.
 */
#pragma once

#include "Game/Quillon/BotMechanicView.h"
#include "Game/Quillon/MosquitoBot.h"

namespace Game::Quillon {

class MosquitoBotView final : public BotMechanicView<MosquitoBot> {};

}  // namespace Game::Quillon
