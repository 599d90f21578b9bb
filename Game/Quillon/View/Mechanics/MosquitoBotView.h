/*
 * Applies the shared bot view to MosquitoBot, adding no behaviour of its own.
 */
#pragma once

#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/View/Mechanics/BotMechanicView.h"

namespace Game::Quillon {

class MosquitoBotView final : public BotMechanicView<MosquitoBot> {};

}  // namespace Game::Quillon
