/*
 * Collects cherries in the level's tick and links them to the spawner that refills them. The
 * Initialize without arguments finds the piece, then the grid overload gives each cherry its cell
 * and spawner; this must come before the ticks, which compare those cells with the piece's. Both
 * explicit Tick overloads end in Collect, which announces the cherry first, removes it next and
 * resets its spawner last.
 */
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Cherry/CherryEvent.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::IExternalBoardMechanic;

void CherryMechanicController::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _context = injector.TryGet<QuillonGameContext>();
}

void CherryMechanicController::Initialize() {
    const auto context = _context.lock();
    if (!context || !context->Grid()) return;
    // Dropped first, so that a board without a piece does not keep the one found by an earlier
    // call.
    _piece.reset();
    for (const auto& spot : context->Grid()->GetMechanicSpots<PlayerMechanic>()) {
        _piece = spot.Mechanic;
        break;
    }
    Initialize(*context->Grid(), context->ExternalMechanics());
}

void CherryMechanicController::Tick(const std::shared_ptr<CherryMechanic>& cherry, float) {
    const auto context = _context.lock();
    if (!cherry || !context || !context->Grid()) return;
    const auto piece = _piece.lock();
    // The piece is looked up once, but its cell is read on each tick because it moves.
    const Engine::Scene::Vec2Int position = piece ? piece->Position() : IQuillonGrid::NotFound;
    // Held for the call: a listener of the collection may end the level.
    if (const auto board = _board) {
        Tick(cherry, *board, position);
    } else {
        Tick(cherry, *context->Grid(), position);
    }
}

std::shared_ptr<CherrySpawner> CherryMechanicController::FindSpawner(
    const std::vector<std::shared_ptr<IExternalBoardMechanic>>& externals) {
    for (const auto& external : externals) {
        // The first cherry spawner in list order is taken and later ones are ignored.
        if (auto spawner = std::dynamic_pointer_cast<CherrySpawner>(external)) return spawner;
    }
    return nullptr;
}

void CherryMechanicController::Initialize(
    const IQuillonGrid& grid, const std::vector<std::shared_ptr<IExternalBoardMechanic>>& externals) {
    // Assigned even when null, so that a spawner from an earlier call does not stay linked.
    _cherrySpawner = FindSpawner(externals);
    for (const auto& spot : grid.GetMechanicSpots<CherryMechanic>()) {
        spot.Mechanic->Position = spot.Position;
        if (_cherrySpawner) {
            spot.Mechanic->SetSpawner(_cherrySpawner);
            _cherrySpawner->BindInstance(spot.Mechanic);
        }
    }
}

void CherryMechanicController::Tick(const std::shared_ptr<CherryMechanic>& cherry, MechanicBoard& board,
                                    Engine::Scene::Vec2Int playerPosition) {
    Collect(cherry, *board.Grid(), &board, playerPosition);
}

void CherryMechanicController::Tick(const std::shared_ptr<CherryMechanic>& cherry, const IQuillonGrid& grid,
                                    Engine::Scene::Vec2Int playerPosition) {
    Collect(cherry, grid, nullptr, playerPosition);
}

void CherryMechanicController::Collect(const std::shared_ptr<CherryMechanic>& cherry,
                                       const IQuillonGrid& grid, MechanicBoard* board,
                                       Engine::Scene::Vec2Int playerPosition) {
    // The copy keeps it alive through the listeners.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    std::shared_ptr<CherryMechanic> held = cherry;
    // Looked up before the listeners run, since they may change the board. With a null cell the
    // paint test fails and nothing is removed, yet a piece at that position still collects.
    const auto cell = grid.Item(held->Position);
    const bool reached =
        playerPosition == held->Position || (cell && cell->HasMechanic(CellMechanicProperty::Paint));
    if (!reached) return;
    // Copied before the signal, so that the listeners, the event and the removal all get the same
    // cell, say (2, 3), even if a listener changes the cherry's Position.
    const Engine::Scene::Vec2Int position = held->Position;
    _onCollected.Invoke(position);
    if (_dispatcher) _dispatcher->Dispatch(CherryEvent(CherryEvent::COLLECTED, position));
    if (board && cell) {
        board->RemoveMechanic(held, position);
    } else if (cell) {
        cell->RemoveMechanic(held);
    }
    // Comes after the removal, so the spawner starts over once the cherry has been taken off.
    // Without a spawner there is nothing to reset.
    if (auto spawner = held->Spawner()) spawner->Reset();
}

}  // namespace Game::Quillon
