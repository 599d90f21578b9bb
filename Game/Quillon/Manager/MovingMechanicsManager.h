#pragma once

#include <memory>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/MechanicControllers.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::Quillon {

// Moves the moving mechanics from cell to cell; their controllers choose where. The step
// progress is capped at 1, so a mechanic crosses at most one cell per tick and carries no
// excess past its arrival (a long frame is not made up later).
class MovingMechanicsManager {
public:
    using MovingPtr = std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>;

    enum TickResult : int { Idle = 0, Moving = 1, Arrived = 2 };

    // The joystick may be null (no automatic turn then).
    MovingMechanicsManager(std::shared_ptr<MechanicBoard> board,
                           std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                           std::shared_ptr<const MechanicControllers> controllers,
                           std::shared_ptr<IJoystickInput> joystick = nullptr);

    // One tick of the step, with the time already scaled for the mechanic: Idle without a
    // direction, Moving while the step is under way, Arrived on the tick after the progress
    // reached 1 (the mechanic then moves to its next cell and "MechanicMoveEvent.FINISHED_MOVE"
    // is sent) and on every tick it stands with no next cell.
    int OnTick(const MovingPtr& mechanic, float delta);
    // After an arrival: the controller turns the mechanic, then the next cell is taken or
    // the mechanic stops.
    void OnMoveFinished(const MovingPtr& mechanic);
    bool CanMoveToCell(const Game::Interface::Quillon::ICellMechanic& mechanic, Engine::Scene::Vec2Int cell,
                       const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& held) const;
    // A random enterable direction (never the way back while opposite turns are off); None
    // when there is none.
    Game::Interface::Quillon::Direction GetFreeDirection(const MovingPtr& mechanic) const;
    static bool DirectionIsOpposite(Game::Interface::Quillon::Direction first,
                                    Game::Interface::Quillon::Direction second);

private:
    std::shared_ptr<MechanicBoard> _board;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<const MechanicControllers> _controllers;
    std::shared_ptr<IJoystickInput> _joystick;
};

}  // namespace Game::Quillon
