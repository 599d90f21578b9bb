/*
 * Adds a trace to the common bot movement. Each tank gets one trace at the start, which is taken
 * off the board when a move finishes and put back, at its new position, when the next move begins.
 * Tick keeps it in step with the tank.
 */
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"

#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Model/DirectionUtils.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;

void TankBotController::Initialize() {
    BotMechanicController<TankBot>::Initialize();
    // Loops over a copy, because AddMechanic changes the board while the loop runs.
    for (const auto& spot : Board()->Grid()->GetMechanicSpots<TankBot>().ToVector()) {
        auto trace = spot.Mechanic->CreateTrace(spot.Mechanic->NextPosition());
        Board()->AddMechanic(trace, trace->Position());
    }
}

void TankBotController::Tick(TankBot& tank, float delta) {
    BotMechanicController<TankBot>::Tick(tank, delta);
    // OnNewMove leaves None after a refused push; a random direction gets the tank going again.
    if (tank.Direction() == Direction::None) tank.SetDirection(DirectionUtils::GetRandomDirection());
    if (const auto& trace = tank.Trace()) {
        trace->SetDirection(tank.Direction());
        trace->SetMoveProgress(tank.MoveProgress());
    }
}

void TankBotController::OnMoveFinished(TankBot& tank) {
    BotMechanicController<TankBot>::OnMoveFinished(tank);
    // Removal looks the trace up by its own position, so SetPosition must wait until it is off the
    // board.
    if (const auto& trace = tank.Trace()) Board()->RemoveMechanic(trace, trace->Position());
}

void TankBotController::OnNewMove(TankBot& tank) {
    const auto& trace = tank.Trace();
    if (!trace) return;
    if (MayPush(tank)) {
        trace->SetPosition(tank.NextPosition());
    } else {
        // A refused tank stays put: its next cell becomes its own and the trace lies there too.
        tank.SetDirection(Direction::None);
        tank.SetNextPosition(tank.Position());
        trace->SetPosition(tank.Position());
    }
    Board()->AddMechanic(trace, trace->Position());
}

bool TankBotController::MayPush(const TankBot& tank) const {
    const auto& grid = *Board()->Grid();
    const Engine::Scene::Vec2Int next = tank.NextPosition();
    auto cell = grid.Item(next);
    if (!cell || !cell->GetMechanic<PlayerMechanic>()) return true;
    // A tank entering (3, 2) with direction vector (1, 0) needs (4, 2) to be free for the piece.
    const Engine::Scene::Vec2Int beyond = next + DirectionUtils::GetDirectionVector(tank.Direction());
    auto beyondCell = grid.Item(beyond);
    if (!beyondCell || !grid.IsWalkable(beyond)) return false;
    return !beyondCell->HasMechanic(CellMechanicProperty::SolidForPlayer);
}

bool TankBotController::CanBeUsed(const MechanicSpot<TeleportMechanic>& exit) const {
    auto cell = Board()->Grid()->Item(exit.Position);
    if (!cell) return false;
    for (const auto& mechanic : cell->Mechanics()) {
        auto piece = std::dynamic_pointer_cast<PlayerMechanic>(mechanic);
        // Only a piece with progress exactly 0 refuses the exit; one already in mid-step does not.
        if (piece && piece->MoveProgress() == 0.f) return false;
    }
    return true;
}

}  // namespace Game::Quillon
