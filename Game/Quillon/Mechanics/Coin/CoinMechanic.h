#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// Coins on a cell, paid out as hard currency with the level's win.
class CoinMechanic final : public BaseCellMechanic {
public:
    explicit CoinMechanic(int amount = 1) : _amount(amount) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Pickup;
    }

    int Amount() const { return _amount; }
    Engine::Scene::Vec2Int Position{};

private:
    int _amount;
};

}  // namespace Game::Quillon
