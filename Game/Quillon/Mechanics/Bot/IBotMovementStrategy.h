#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

class BotMechanic;
class IQuillonGrid;

// Picks the cell a bot heads for next.
class IBotMovementStrategy {
public:
    virtual ~IBotMovementStrategy() = default;
    // The next cell, one step from the bot's position; the bot's own cell to stand.
    virtual Engine::Scene::Vec2Int NextTarget(const BotMechanic& bot, const IQuillonGrid& grid) = 0;
};

}  // namespace Game::Quillon
