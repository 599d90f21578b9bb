#pragma once

#include <memory>

#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"

namespace Game::Quillon {

// A bot that drags a solid trace; it blocks and pushes the player piece.
class TankBot : public BotMechanic {
public:
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::TankBot;
    }

    const std::shared_ptr<TankTrace>& Trace() const { return _trace; }
    // A new trace at the cell, kept as the tank's one trace.
    std::shared_ptr<TankTrace> CreateTrace(Engine::Scene::Vec2Int cell) {
        _trace = std::make_shared<TankTrace>(cell);
        return _trace;
    }

private:
    std::shared_ptr<TankTrace> _trace;
};

}  // namespace Game::Quillon
