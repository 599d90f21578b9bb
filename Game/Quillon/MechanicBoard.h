#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/IQuillonGrid.h"

namespace Game::Quillon {

class BotMechanic;

// The board changes that the mechanic controllers make: mechanics moved, added, taken
// away and cells marked. The model changes here; the board view follows through the
// signals. Main thread only.
class MechanicBoard {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using MechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    explicit MechanicBoard(std::shared_ptr<IQuillonGrid> grid) : _grid(std::move(grid)) {}
    virtual ~MechanicBoard() = default;

    const std::shared_ptr<IQuillonGrid>& Grid() const { return _grid; }

    // From the old cell's list to the new one's.
    void MoveMechanic(const MechanicPtr& mechanic, Vec2Int from, Vec2Int to);
    // Announces a mechanic made during play (its controller sets it up), then adds it.
    void PlaceRuntimeMechanic(const MechanicPtr& mechanic, Vec2Int cell);
    void AddMechanic(const MechanicPtr& mechanic, Vec2Int cell);
    void RemoveMechanic(const MechanicPtr& mechanic, Vec2Int cell);
    // Nothing on a cell that holds a CellLock mechanic.
    void HighlightCell(Vec2Int cell, Game::Interface::Quillon::HighlightType type);
    // The mark a mechanic leaves on its cell: a player piece cleans it, a bot dirties it.
    void ChangeHighlight(const Game::Interface::Quillon::ICellMechanic& mechanic, Vec2Int cell);
    // The bot's destruction step (its spawner is told), then off its cell, then
    // "BotKilledEvent.KILLED". Nothing for a bot that is not on the board.
    void KillBot(const std::shared_ptr<BotMechanic>& bot);

    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int, Vec2Int>& OnMechanicMoved() { return _onMoved; }
    // "CellMechanicEvent.MECHANIC_RUNTIME_CREATED": before the mechanic joins its cell.
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int>& OnRuntimeCreated() { return _onRuntimeCreated; }
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int>& OnMechanicAdded() { return _onAdded; }
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int>& OnMechanicRemoved() { return _onRemoved; }
    // "BotKilledEvent.KILLED" with the bot and its cell.
    Engine::Runtime::Signal<const BotMechanic&, Vec2Int>& OnBotKilled() { return _onBotKilled; }

private:
    std::shared_ptr<IQuillonGrid> _grid;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int, Vec2Int> _onMoved;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int> _onRuntimeCreated;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int> _onAdded;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int> _onRemoved;
    Engine::Runtime::Signal<const BotMechanic&, Vec2Int> _onBotKilled;
};

}  // namespace Game::Quillon
