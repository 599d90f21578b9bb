/*
 * Follows warnings through the board's added signal and keeps them as weak pointers, so the board
 * alone decides how long they live. Each board tick counts them down; one that reaches 0 is
 * swapped for its content on the same cell, and a bot is then set moving.
 */
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"

#include <algorithm>

#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

void PreSpawnerMechanicController::Tick(const std::shared_ptr<PreSpawnerMechanic>& warning, float delta) {
    // Held for the whole hand-over: the board may drop the warning's last other reference.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<PreSpawnerMechanic> keep = warning;
    // With 0.5 left and a delta of 0.6 the delay clamps to 0 and the hand-over happens in this
    // same tick.
    if (keep->Delay() > 0.f) {
        keep->Tick(delta);
        if (keep->Delay() > 0.f) return;
    }
    const Engine::Scene::Vec2Int cell = _board->Grid()->GetCellPosition(keep);
    // A warning no longer on the grid has no cell to hand over, so its content is dropped.
    if (cell == IQuillonGrid::NotFound) return;
    const auto content = keep->Content();
    if (content) _board->PlaceRuntimeMechanic(content, cell);
    _board->RemoveMechanic(keep, cell);
    if (auto bot = std::dynamic_pointer_cast<BotMechanic>(content)) {
        bot->SetPosition(cell);
        bot->SetNextPosition(cell);
        bot->StartMove(*_board->Grid());
        _board->ChangeHighlight(*bot, cell);
    }
}

PreSpawnerMechanicController::PreSpawnerMechanicController(std::shared_ptr<MechanicBoard> board)
    : _board(std::move(board)) {
    _added = _board->OnMechanicAdded().Connect(
        [this](const MechanicBoard::MechanicPtr& mechanic, Engine::Scene::Vec2Int) {
            if (auto warning = std::dynamic_pointer_cast<PreSpawnerMechanic>(mechanic))
                _warnings.push_back(warning);
        });
}

void PreSpawnerMechanicController::TickBoard(float delta) {
    // A hand-over may bring new warnings; they start counting in the next tick.
    const std::size_t count = _warnings.size();
    // Walked by index because a hand-over can push into _warnings and reallocate it, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (auto warning = _warnings[i].lock()) Tick(warning, delta);
    }
    std::erase_if(_warnings,
                  [](const std::weak_ptr<PreSpawnerMechanic>& warning) { return warning.expired(); });
}

}  // namespace Game::Quillon
