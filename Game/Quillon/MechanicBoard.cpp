/*
 * Changes which mechanics stand on which grid cells and how cells are marked. Moves, additions and
 * removals update the cells first and signal afterwards, so listeners see the new state; only the
 * announcement of a mechanic made during play precedes its joining. KillBot builds on
 * RemoveMechanic.
 */
#include "Game/Quillon/MechanicBoard.h"

#include "Game/Quillon/BotMechanic.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;

void MechanicBoard::MoveMechanic(const MechanicPtr& mechanic, Vec2Int from, Vec2Int to) {
    // Held across the signal: the caller's reference may be a list entry a listener drops.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    MechanicPtr keep = mechanic;
    // The old cell may be missing and is then skipped, while the target cell is required.
    if (auto cell = _grid->Item(from)) cell->RemoveMechanic(keep);
    _grid->RequireCell(to)->AddMechanic(keep);
    _onMoved.Invoke(keep, from, to);
}

void MechanicBoard::PlaceRuntimeMechanic(const MechanicPtr& mechanic, Vec2Int cell) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) held across the signal
    MechanicPtr keep = mechanic;
    // Checked before the signal, so that a mechanic is not announced for a cell the grid lacks.
    _grid->RequireCell(cell);
    _onRuntimeCreated.Invoke(keep, cell);
    AddMechanic(keep, cell);
}

void MechanicBoard::AddMechanic(const MechanicPtr& mechanic, Vec2Int cell) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) held across the signal
    MechanicPtr keep = mechanic;
    _grid->RequireCell(cell)->AddMechanic(keep);
    _onAdded.Invoke(keep, cell);
}

void MechanicBoard::RemoveMechanic(const MechanicPtr& mechanic, Vec2Int cell) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) held across the signal
    MechanicPtr keep = mechanic;
    if (auto model = _grid->Item(cell)) model->RemoveMechanic(keep);
    // Raised even when the grid has no such cell.
    _onRemoved.Invoke(keep, cell);
}

void MechanicBoard::HighlightCell(Vec2Int cell, HighlightType type) {
    auto model = _grid->Item(cell);
    if (!model || model->HasMechanic(CellMechanicProperty::CellLock)) return;
    model->SetHighlight(type);
}

void MechanicBoard::ChangeHighlight(const Game::Interface::Quillon::ICellMechanic& mechanic, Vec2Int cell) {
    // Player is tested first, so a mechanic with both properties marks as a player; one with
    // neither leaves the cell unchanged.
    if (mechanic.HasProperty(CellMechanicProperty::Player)) {
        HighlightCell(cell, HighlightType::Player);
    } else if (mechanic.HasProperty(CellMechanicProperty::Bot)) {
        HighlightCell(cell, HighlightType::Bot);
    }
}

void MechanicBoard::KillBot(const std::shared_ptr<BotMechanic>& bot) {
    if (!bot) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) held across the signals
    const std::shared_ptr<BotMechanic> keep = bot;
    // Read while the bot is still on the board, since the removal and the last signal both need
    // the cell.
    const Vec2Int cell = _grid->GetCellPosition(keep);
    if (cell == IQuillonGrid::NotFound) return;
    keep->Kill();
    RemoveMechanic(keep, cell);
    _onBotKilled.Invoke(*keep, cell);
}

}  // namespace Game::Quillon
