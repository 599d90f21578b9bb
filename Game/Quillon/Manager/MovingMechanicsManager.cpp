/*
 * Drives a moving mechanic through a two-part cycle. OnTick advances the progress towards the next
 * cell and, once it is full, moves the mechanic on the board and reports Arrived. OnMoveFinished
 * then lets the controller react, picks the next cell or stops the mechanic, and restarts the
 * progress. Both halves communicate only through the mechanic's own position, next position,
 * direction, progress and excess, so the manager keeps no state per mechanic.
 */
#include "Game/Quillon/Manager/MovingMechanicsManager.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Random/Random.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Model/DirectionUtils.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;

MovingMechanicsManager::MovingMechanicsManager(std::shared_ptr<MechanicBoard> board,
                                               std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                                               std::shared_ptr<const MechanicControllers> controllers,
                                               std::shared_ptr<IJoystickInput> joystick)
    : _board(std::move(board)),
      _dispatcher(std::move(dispatcher)),
      _controllers(std::move(controllers)),
      _joystick(std::move(joystick)) {}

int MovingMechanicsManager::OnTick(const MovingPtr& mechanic, float delta) {
    if (mechanic->Direction() == Direction::None) return Idle;
    const auto from = mechanic->Position();
    const auto to = mechanic->NextPosition();
    // After an arrival the next position still equals the position, so further ticks end here
    // until OnMoveFinished sets a new target.
    if (from == to) return Arrived;
    const float progress = mechanic->MoveProgress();
    if (progress < 1.f) {
        const float speed = mechanic->Speed();
        // Speed is hundredths of a time unit per cell, so a larger value is slower: at speed 20 a
        // cell takes 0.2, and a delta of 0.05 adds 0.25. A speed of zero or less leaves the
        // progress as it is and avoids the division.
        if (speed > 0.f) mechanic->SetMoveProgress(std::min(1.f, progress + delta / (speed / 100.f)));
        return Moving;
    }
    // The board is updated while the mechanic still reports its old cell. The event goes out last,
    // so listeners see the new position.
    _board->MoveMechanic(mechanic, from, to);
    const Direction step = DirectionUtils::GetDirection(to - from);
    mechanic->SetPosition(to);
    mechanic->SetMoveExcess(progress - 1.f);
    _dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::FINISHED_MOVE, mechanic, step));
    return Arrived;
}

// The controller runs first because it may change the direction from which the target is computed.
// A mechanic without a controller just carries on straight ahead.
void MovingMechanicsManager::OnMoveFinished(const MovingPtr& mechanic) {
    auto* controller = _controllers ? _controllers->FindMoving(mechanic.get()) : nullptr;
    if (controller) controller->OnMoveFinished(mechanic);
    const auto target = mechanic->Position() + DirectionUtils::GetDirectionVector(mechanic->Direction());
    if (CanMoveToCell(*mechanic, target, mechanic)) {
        mechanic->SetNextPosition(target);
    } else {
        if (mechanic->HasProperty(CellMechanicProperty::Player)) {
            // With automatic turning the blocked player is not stopped: a free direction is fed to
            // the joystick as input, and direction and progress stay untouched. If no direction is
            // free, GetFreeDirection yields None and its vector is sent.
            if (QuillonGameContext::AutoTurn && _joystick) {
                const auto vector = DirectionUtils::GetDirectionVector(GetFreeDirection(mechanic));
                _joystick->SetInput({static_cast<float>(vector.x), static_cast<float>(vector.y)}, true);
                return;
            }
            // Sent before the direction is cleared, so listeners can still read which way the
            // player was heading.
            _dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::STOPPED, mechanic));
        }
        mechanic->SetDirection(Direction::None);
        mechanic->SetNextPosition(mechanic->Position());
        mechanic->SetMoveExcess(0.f);
    }
    mechanic->SetMoveProgress(mechanic->MoveExcess());
    if (controller) controller->OnNewMove(mechanic);
}

bool MovingMechanicsManager::CanMoveToCell(
    const Game::Interface::Quillon::ICellMechanic& mechanic, Engine::Scene::Vec2Int cell,
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& held) const {
    // The controller can only veto a move; its consent does not replace the grid checks below. The
    // lookup uses the mechanic's address.
    auto* controller = _controllers ? _controllers->FindMoving(&mechanic) : nullptr;
    if (controller && !controller->CanMoveToCell(held, cell)) return false;
    const auto& grid = *_board->Grid();
    // Bounds come first, so IsEmpty is asked only about cells inside the grid.
    if (!grid.IsValidPos(cell)) return false;
    return grid.IsEmpty(cell);
}

Direction MovingMechanicsManager::GetFreeDirection(const MovingPtr& mechanic) const {
    // A Fisher-Yates shuffle: i runs from 3 down to 1 and j must lie in 0 to i. The first
    // direction that passes is thus a random choice among the enterable ones.
    std::array<Direction, 4> directions{Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    for (std::size_t i = directions.size() - 1; i > 0; --i) {
        const auto j = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i) + 1));
        std::swap(directions[i], directions[j]);
    }
    for (const Direction direction : directions) {
        const auto target = mechanic->Position() + DirectionUtils::GetDirectionVector(direction);
        if (!CanMoveToCell(*mechanic, target, mechanic)) continue;
        if (QuillonGameContext::CanOppositeTurn || !DirectionIsOpposite(mechanic->Direction(), direction)) {
            return direction;
        }
    }
    return Direction::None;
}

bool MovingMechanicsManager::DirectionIsOpposite(Direction first, Direction second) {
    // A standing mechanic has no way back, so None as the first direction is never opposite to
    // anything.
    return first != Direction::None && DirectionUtils::GetOppositeDirection(second) == first;
}

}  // namespace Game::Quillon
