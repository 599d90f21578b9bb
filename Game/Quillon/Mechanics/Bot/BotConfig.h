#pragma once

#include <cstdint>
#include <string>

#include "Game/Interface/Quillon/HighlightType.h"

namespace Game::Quillon {

enum class BotMovementType : std::int32_t {
    Filler = 0,
    Random = 1,
    ToPlayer = 2,
    Idle = 3,
};

enum class BotCollisionType : std::int32_t {
    Suicide = 0,
    Solid = 1,
};

// Tuning of one bot kind, found by the bot's class name.
struct BotConfig {
    std::string Mechanic;
    // Hundredths of a second per cell.
    float Speed = 20.f;
    Game::Interface::Quillon::HighlightType HighlightType = Game::Interface::Quillon::HighlightType::Bot;
    BotMovementType MovementType = BotMovementType::Random;
    BotCollisionType CollisionType = BotCollisionType::Suicide;
};

}  // namespace Game::Quillon
