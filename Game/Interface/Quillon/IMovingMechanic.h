#pragma once

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Interface/Quillon/ICellMechanic.h"

namespace Game::Interface::Quillon {

// The step model of every moving piece: it stands in `Position` and covers the step to
// `NextPosition` as `MoveProgress` goes from 0 to 1.
class IMovingMechanic : public virtual ICellMechanic {
public:
    // Raised every time MoveProgress is set; the view redraws the piece between its cells.
    virtual Engine::Runtime::Signal<IMovingMechanic&>& OnMoveUpdated() = 0;

    virtual Quillon::Direction Direction() const = 0;
    virtual void SetDirection(Quillon::Direction direction) = 0;
    virtual Engine::Scene::Vec2Int Position() const = 0;
    virtual void SetPosition(Engine::Scene::Vec2Int position) = 0;
    virtual Engine::Scene::Vec2Int NextPosition() const = 0;
    virtual void SetNextPosition(Engine::Scene::Vec2Int position) = 0;
    virtual float MoveProgress() const = 0;
    virtual void SetMoveProgress(float value) = 0;
    virtual float MoveExcess() const = 0;
    virtual void SetMoveExcess(float value) = 0;
    // Time of one cell step in hundredths of a second; 0 or below never advances.
    virtual float Speed() const = 0;
};

}  // namespace Game::Interface::Quillon
