#pragma once

#include <memory>
#include <set>
#include <span>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

class BotMechanic;

// The board changes that the mechanic controllers make: mechanics moved, added, taken
// away and cells marked. The model changes here; the board view follows through the
// signals. Always owned by a shared_ptr (the empty-cell blink holds it). Main thread only.
class MechanicBoard : public std::enable_shared_from_this<MechanicBoard> {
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
    // Each in the given order.
    void HighlightCells(std::span<const Vec2Int> cells, Game::Interface::Quillon::HighlightType type);
    // The mark a mechanic leaves on the cell it has just reached: a player piece cleans it,
    // a bot dirties it. With the proximity collisions of the tick switched off, the cell's
    // suicide bots die here first when a bot and the piece share it, and a bot arriving
    // into such a collision leaves no mark. Nothing for a mechanic that is not on the cell.
    void ChangeHighlight(const Game::Interface::Quillon::ICellMechanic& mechanic, Vec2Int cell);
    // The cell holds both a bot and the player piece.
    bool CheckBotCollision(Vec2Int cell) const;
    // The cell holds a mechanic with the first property and one with the second.
    bool CheckCollision(Vec2Int cell, Game::Interface::Quillon::CellMechanicProperty first,
                        Game::Interface::Quillon::CellMechanicProperty second) const;
    // Kills the suicide bots of the cell, in cell order; solid bots stay.
    void OnBotDetected(Vec2Int cell);
    // A bot without a config collides as a suicide bot.
    static bool IsSuicide(const BotMechanic& bot);
    // The bot's destruction step (its spawner is told), then off its cell, then
    // "BotKilledEvent.KILLED". Nothing for a bot that is not on the board.
    void KillBot(const std::shared_ptr<BotMechanic>& bot);

    // Blinks the cells that hold no mechanic: Bot for 0.3 s, None for 0.1 s, twice (scaled
    // time), ending as None whatever they showed before. Ends early, and clears the blink,
    // when the token is cancelled.
    Engine::Tasks::Task<> HighlightEmptyCells(Engine::Tasks::CancellationToken token = {});
    // Sets every blinking cell back to None and forgets them.
    void ClearHighlightedCells();
    const std::set<Vec2Int>& HighlightedCells() const { return _highlightedCells; }

    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int, Vec2Int>& OnMechanicMoved() { return _onMoved; }
    // "CellMechanicEvent.MECHANIC_RUNTIME_CREATED": before the mechanic joins its cell.
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int>& OnRuntimeCreated() { return _onRuntimeCreated; }
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int>& OnMechanicAdded() { return _onAdded; }
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int>& OnMechanicRemoved() { return _onRemoved; }
    // "BotKilledEvent.KILLED" with the bot and its cell.
    Engine::Runtime::Signal<const BotMechanic&, Vec2Int>& OnBotKilled() { return _onBotKilled; }

private:
    static Engine::Tasks::Task<> Blink(std::shared_ptr<MechanicBoard> self,
                                       Engine::Tasks::CancellationToken token);

    std::shared_ptr<IQuillonGrid> _grid;
    std::set<Vec2Int> _highlightedCells;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int, Vec2Int> _onMoved;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int> _onRuntimeCreated;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int> _onAdded;
    Engine::Runtime::Signal<const MechanicPtr&, Vec2Int> _onRemoved;
    Engine::Runtime::Signal<const BotMechanic&, Vec2Int> _onBotKilled;
};

}  // namespace Game::Quillon
