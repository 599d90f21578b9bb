#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class PlayerMechanic;
class QuillonGameContext;

// Picks up the cherries the piece reaches or a paint mark covers.
class CherryMechanicController {
public:
    // The level's dispatcher receives "CherryEvent.COLLECTED" for every cherry picked up;
    // without one only OnCollected runs.
    explicit CherryMechanicController(std::shared_ptr<Core::Events::EventDispatcher> dispatcher = {})
        : _dispatcher(std::move(dispatcher)) {}
    // Made by the level's container: takes the level's dispatcher and context when it has
    // them.
    void Inject(Engine::Container::Injector& injector);
    // The level's board: the level's ticks take collected cherries off through it, so that
    // their views go with them.
    void SetBoard(std::shared_ptr<MechanicBoard> board) { _board = std::move(board); }

    // A cherry picked up, with its cell: before "CherryEvent.COLLECTED".
    Engine::Runtime::Signal<Engine::Scene::Vec2Int>& OnCollected() { return _onCollected; }

    // Sets each cherry's position; with a cherry spawner among the external mechanics,
    // the placed cherries become its content (the last one wins).
    void Initialize(
        const IQuillonGrid& grid,
        const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& externals);
    // The cherry is held for the call: a listener of the collection may clear the board. On a
    // board the cherry leaves through it, and its view with it; a bare grid has no view.
    void Tick(const std::shared_ptr<CherryMechanic>& cherry, MechanicBoard& board,
              Engine::Scene::Vec2Int playerPosition);
    void Tick(const std::shared_ptr<CherryMechanic>& cherry, const IQuillonGrid& grid,
              Engine::Scene::Vec2Int playerPosition);

    // The level's calls, over the injected context: Initialize with its grid and external
    // mechanics (it also finds the piece); Tick with the piece's cell (a level without a
    // piece collects only under paint).
    void Initialize();
    void Tick(const std::shared_ptr<CherryMechanic>& cherry, float delta);

    const std::shared_ptr<CherrySpawner>& Spawner() const { return _cherrySpawner; }

    static std::shared_ptr<CherrySpawner> FindSpawner(
        const std::vector<std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic>>& externals);

private:
    void Collect(const std::shared_ptr<CherryMechanic>& cherry, const IQuillonGrid& grid,
                 MechanicBoard* board, Engine::Scene::Vec2Int playerPosition);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::weak_ptr<QuillonGameContext> _context;
    std::shared_ptr<MechanicBoard> _board;
    std::weak_ptr<PlayerMechanic> _piece;
    std::shared_ptr<CherrySpawner> _cherrySpawner;
    Engine::Runtime::Signal<Engine::Scene::Vec2Int> _onCollected;
};

}  // namespace Game::Quillon
