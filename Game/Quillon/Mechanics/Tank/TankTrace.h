#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// The solid mark a tank lays on the cell it is entering: the player piece cannot step in
// there and is pushed out of it. Direction and progress are copied from the tank every tick.
class TankTrace : public BaseCellMechanic {
public:
    explicit TankTrace(Engine::Scene::Vec2Int position) : _position(position) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::TankTrace;
    }

    Engine::Scene::Vec2Int Position() const { return _position; }
    void SetPosition(Engine::Scene::Vec2Int position) { _position = position; }
    float MoveProgress() const { return _moveProgress; }
    void SetMoveProgress(float progress) { _moveProgress = progress; }
    Game::Interface::Quillon::Direction Direction() const { return _direction; }
    void SetDirection(Game::Interface::Quillon::Direction direction) { _direction = direction; }

private:
    Engine::Scene::Vec2Int _position;
    float _moveProgress = 0.f;
    Game::Interface::Quillon::Direction _direction = Game::Interface::Quillon::Direction::None;
};

}  // namespace Game::Quillon
