#pragma once

#include "Game/Quillon/Mechanics/Bot/BotMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"

namespace Game::Quillon {

// Sprays one cell a second around each sprinkler; a standing player piece protects its cell.
class SprinklerBotController : public BotMechanicController<SprinklerBot> {
public:
    using BotMechanicController<SprinklerBot>::BotMechanicController;

    // A sprinkler placed on a sprinkler spawner becomes that spawner's content.
    void InitializeMechanic(SprinklerBot& bot, Vec2Int cell) override;
    void Tick(SprinklerBot& bot, float delta) override;
};

}  // namespace Game::Quillon
