#pragma once

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// Movement state shared by the cleaner piece and the bots. The step itself is run by the
// moving-mechanics manager; AdvanceMove holds the part of it that every mover must share.
class MovingMechanic : public BaseCellMechanic, public virtual Game::Interface::Quillon::IMovingMechanic {
public:
    explicit MovingMechanic(Game::Interface::Quillon::Direction direction) : _direction(direction) {}

    Engine::Runtime::Signal<IMovingMechanic&>& OnMoveUpdated() override { return _onMoveUpdated; }

    Game::Interface::Quillon::Direction Direction() const override { return _direction; }
    void SetDirection(Game::Interface::Quillon::Direction direction) override { _direction = direction; }
    Engine::Scene::Vec2Int Position() const override { return _position; }
    void SetPosition(Engine::Scene::Vec2Int position) override { _position = position; }
    Engine::Scene::Vec2Int NextPosition() const override { return _nextPosition; }
    void SetNextPosition(Engine::Scene::Vec2Int position) override { _nextPosition = position; }
    float MoveProgress() const override { return _moveProgress; }
    // Stores the smaller of 1 and the value (no lower bound), then raises OnMoveUpdated.
    void SetMoveProgress(float value) override;
    float MoveExcess() const override { return _moveExcess; }
    void SetMoveExcess(float value) override { _moveExcess = value; }

    // One tick of the step rule, with the tick time already scaled for this mechanic.
    // Answers true when the step under way is complete: the progress stood at 1 when the
    // tick began, so completion comes on the tick after the one that reached 1. Otherwise,
    // while there is a direction and a step under way, the progress grows by
    // delta / (Speed / 100) (a Speed of 0 or below never advances). A standing mechanic
    // with a direction answers true at once (its step end is handled without moving).
    bool AdvanceMove(float delta);

private:
    Engine::Runtime::Signal<IMovingMechanic&> _onMoveUpdated;
    Game::Interface::Quillon::Direction _direction;
    Engine::Scene::Vec2Int _position{};
    Engine::Scene::Vec2Int _nextPosition{};
    float _moveProgress = 0.f;
    float _moveExcess = 0.f;
};

}  // namespace Game::Quillon
