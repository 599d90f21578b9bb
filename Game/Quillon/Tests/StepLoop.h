#pragma once

#include <functional>
#include <memory>

#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Game::Quillon::Testing {

// What one tick of the step rule did to a mover.
struct StepOutcome {
    bool finished = false;  // a step ended with a move to the next cell
    bool stopped = false;   // the next cell was refused ("MechanicMoveEvent.STOPPED")
};

// One level tick of the step rule of the moving-mechanics manager for one mover and its
// controller: advance, finish (move, mark, step end), choose the next cell. `onFinishedMove`
// runs where "MechanicMoveEvent.FINISHED_MOVE" is sent, before the step end is handled.
template <class M, class C>
StepOutcome StepMover(MechanicBoard& board, const std::shared_ptr<M>& mover, C& controller, float delta,
                      const std::function<void()>& onFinishedMove = {}) {
    using Game::Interface::Quillon::Direction;
    StepOutcome outcome;
    if (!mover->AdvanceMove(delta)) return outcome;
    if (mover->Position() != mover->NextPosition()) {
        const auto from = mover->Position();
        board.MoveMechanic(mover, from, mover->NextPosition());
        mover->SetPosition(mover->NextPosition());
        mover->SetMoveExcess(mover->MoveProgress() - 1.f);
        outcome.finished = true;
        if (onFinishedMove) onFinishedMove();
    }
    board.ChangeHighlight(*mover, mover->Position());
    controller.OnMoveFinished(*mover);
    const auto& grid = *board.Grid();
    const auto next = mover->Position() + DirectionUtils::GetDirectionVector(mover->Direction());
    if (mover->Direction() != Direction::None && controller.CanMoveToCell(*mover, next) &&
        grid.IsValidPos(next) && grid.IsEmpty(next)) {
        mover->SetNextPosition(next);
    } else {
        outcome.stopped = true;
        mover->SetDirection(Direction::None);
        mover->SetNextPosition(mover->Position());
        mover->SetMoveExcess(0.f);
    }
    mover->SetMoveProgress(mover->MoveExcess());
    controller.OnNewMove(*mover);
    return outcome;
}

class TestJoystick final : public IJoystickInput {
public:
    Engine::Scene::Vec2 Input() const override { return _input; }
    void SetInput(Engine::Scene::Vec2 input, bool notify) override {
        _input = input;
        if (notify) _onInputChanged.Invoke(input);
    }
    Engine::Runtime::Signal<Engine::Scene::Vec2>& OnInputChanged() override { return _onInputChanged; }

private:
    Engine::Scene::Vec2 _input{};
    Engine::Runtime::Signal<Engine::Scene::Vec2> _onInputChanged;
};

// Restores the process-wide tuning knobs the movement tests change.
struct KnobGuard {
    int playerSpeed = QuillonGameContext::PlayerSpeed;
    bool canOppositeTurn = QuillonGameContext::CanOppositeTurn;
    bool oppositeFastTurn = QuillonGameContext::OppositeFastTurn;
    bool houseMode = QuillonGameContext::HouseMode;
    bool preInput = QuillonGameContext::PreInput;
    int reviveBotFreezeTime = QuillonGameContext::ReviveBotFreezeTime;
    ~KnobGuard() {
        QuillonGameContext::PlayerSpeed = playerSpeed;
        QuillonGameContext::CanOppositeTurn = canOppositeTurn;
        QuillonGameContext::OppositeFastTurn = oppositeFastTurn;
        QuillonGameContext::HouseMode = houseMode;
        QuillonGameContext::PreInput = preInput;
        QuillonGameContext::ReviveBotFreezeTime = reviveBotFreezeTime;
    }
};

}  // namespace Game::Quillon::Testing
