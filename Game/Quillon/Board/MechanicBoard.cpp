/*
 * Changes which mechanics lie in the grid's cells and tells listeners about each change, with the
 * cell updated before the moved, added or removed signal goes out. On top of that it marks cells
 * with highlights, resolves a bot and a player meeting in one cell, and blinks the empty cells.
 * Both ways of killing a bot go through RemoveMechanic, so listeners get the removal first and the
 * kill second.
 */
#include "Game/Quillon/Board/MechanicBoard.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;

void MechanicBoard::MoveMechanic(const MechanicPtr& mechanic, Vec2Int from, Vec2Int to) {
    // Held across the signal: the caller's reference may be a list entry a listener drops.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    MechanicPtr keep = mechanic;
    if (auto cell = _grid->Item(from)) cell->RemoveMechanic(keep);
    _grid->RequireCell(to)->AddMechanic(keep);
    _onMoved.Invoke(keep, from, to);
}

void MechanicBoard::PlaceRuntimeMechanic(const MechanicPtr& mechanic, Vec2Int cell) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) held across the signal
    MechanicPtr keep = mechanic;
    // The cell is required before the creation signal, so listeners hear of the mechanic only once
    // its target has been looked up. They hear of it before it lies in the cell; the added signal
    // follows from AddMechanic.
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
    // Raised even when the grid has no such cell or the mechanic was not in it, so a listener
    // cannot take the signal as proof that something was there.
    _onRemoved.Invoke(keep, cell);
}

void MechanicBoard::HighlightCell(Vec2Int cell, HighlightType type) {
    auto model = _grid->Item(cell);
    // Positions outside the grid and locked cells are passed over, which lets callers hand in
    // cells without filtering them.
    if (!model || model->HasMechanic(CellMechanicProperty::CellLock)) return;
    model->SetHighlight(type);
}

void MechanicBoard::HighlightCells(std::span<const Vec2Int> cells, HighlightType type) {
    for (const Vec2Int cell : cells) HighlightCell(cell, type);
}

void MechanicBoard::ChangeHighlight(const Game::Interface::Quillon::ICellMechanic& mechanic, Vec2Int cell) {
    // A mechanic taken off the cell in the same tick (a bot killed by an earlier arrival)
    // leaves no mark.
    const auto model = _grid->Item(cell);
    if (!model || std::none_of(model->Mechanics().begin(), model->Mechanics().end(),
                               [&](const auto& held) { return held.get() == &mechanic; })) {
        return;
    }
    bool collision = false;
    // With alternative collisions switched off, a meeting is settled here, before the mark is
    // chosen. When a bot arrives on a player's cell, its suicide bots are killed and no Bot mark
    // is set; when a player arrives, the cell still gets the Player mark.
    if (!QuillonGameContext::AlternativeCollisions && CheckBotCollision(cell)) {
        OnBotDetected(cell);
        collision = true;
    }
    if (mechanic.HasProperty(CellMechanicProperty::Player)) {
        HighlightCell(cell, HighlightType::Player);
    } else if (mechanic.HasProperty(CellMechanicProperty::Bot) && !collision) {
        HighlightCell(cell, HighlightType::Bot);
    }
}

bool MechanicBoard::CheckBotCollision(Vec2Int cell) const {
    return CheckCollision(cell, CellMechanicProperty::Bot, CellMechanicProperty::Player);
}

bool MechanicBoard::CheckCollision(Vec2Int cell, CellMechanicProperty first,
                                   CellMechanicProperty second) const {
    const auto model = _grid->Item(cell);
    if (!model) return false;
    const auto& mechanics = model->Mechanics();
    const auto has = [&](CellMechanicProperty property) {
        return std::any_of(mechanics.begin(), mechanics.end(),
                           [&](const auto& mechanic) { return mechanic->HasProperty(property); });
    };
    // The two properties may come from different mechanics or from a single one that has both.
    return has(first) && has(second);
}

bool MechanicBoard::IsSuicide(const BotMechanic& bot) {
    // A bot without a config counts as suicide, so it dies in a collision.
    return !bot.Config() || bot.Config()->CollisionType == BotCollisionType::Suicide;
}

void MechanicBoard::OnBotDetected(Vec2Int cell) {
    const auto model = _grid->Item(cell);
    if (!model) return;
    // A snapshot: each kill changes the cell's list, and its listeners may change it more.
    std::vector<std::shared_ptr<BotMechanic>> bots;
    for (const auto& mechanic : model->Mechanics()) {
        if (auto bot = std::dynamic_pointer_cast<BotMechanic>(mechanic); bot && IsSuicide(*bot))
            bots.push_back(std::move(bot));
    }
    for (const auto& bot : bots) {
        bot->Kill();
        RemoveMechanic(bot, cell);
        _onBotKilled.Invoke(*bot, cell);
    }
}

void MechanicBoard::KillBot(const std::shared_ptr<BotMechanic>& bot) {
    if (!bot) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) held across the signals
    const std::shared_ptr<BotMechanic> keep = bot;
    const Vec2Int cell = _grid->GetCellPosition(keep);
    // A bot that is no longer on the grid is left alone, so a repeated call raises no second kill
    // signal. Unlike a collision, this kills whatever the bot's collision type is.
    if (cell == IQuillonGrid::NotFound) return;
    keep->Kill();
    RemoveMechanic(keep, cell);
    _onBotKilled.Invoke(*keep, cell);
}

Engine::Tasks::Task<> MechanicBoard::HighlightEmptyCells(Engine::Tasks::CancellationToken token) {
    // The board must be owned by a shared_ptr, or shared_from_this throws. The coroutine holds
    // that reference, so the board outlives the delays even if its owner lets go.
    return Blink(shared_from_this(), std::move(token));
}

Engine::Tasks::Task<> MechanicBoard::Blink(std::shared_ptr<MechanicBoard> self,
                                           Engine::Tasks::CancellationToken token) {
    for (const Vec2Int cell : self->_grid->GetAllPositions()) {
        if (self->_grid->Item(cell)->IsEmpty()) self->_highlightedCells.insert(cell);
    }
    // The rounds work on a copy, since ClearHighlightedCells can empty the set during a delay.
    // Cells still in the set from an earlier blink are included.
    const std::vector<Vec2Int> cells(self->_highlightedCells.begin(), self->_highlightedCells.end());
    std::exception_ptr failure;
    try {
        // Two rounds of 0.3 lit and 0.1 unlit make 0.8 of delay in all.
        for (int round = 0; round < 2; ++round) {
            self->HighlightCells(cells, HighlightType::Bot);
            co_await Engine::Tasks::Delay(0.3, token);
            self->HighlightCells(cells, HighlightType::None);
            co_await Engine::Tasks::Delay(0.1, token);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The cells never stay dirtied by a blink, however it ends.
    self->ClearHighlightedCells();
    if (failure) std::rethrow_exception(failure);
}

void MechanicBoard::ClearHighlightedCells() {
    // Copied and emptied before the highlights change, so the set is already clear while the cells
    // are updated, and a second call finds nothing to do.
    const std::vector<Vec2Int> cells(_highlightedCells.begin(), _highlightedCells.end());
    _highlightedCells.clear();
    HighlightCells(cells, HighlightType::None);
}

}  // namespace Game::Quillon
