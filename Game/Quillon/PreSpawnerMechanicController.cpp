/*
 * Turns a finished warning into its content: the warning's cell is looked up while it is still on
 * the grid, the content is placed there, and only then is the warning removed. Content that is a
 * bot is also set moving from that cell.
 */
#include "Game/Quillon/PreSpawnerMechanicController.h"

#include <algorithm>

#include "Game/Quillon/BotMechanic.h"

namespace Game::Quillon {

void PreSpawnerMechanicController::Tick(const std::shared_ptr<PreSpawnerMechanic>& warning, float delta) {
    // Held for the whole hand-over: the board may drop the warning's last other reference.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<PreSpawnerMechanic> keep = warning;
    if (keep->Delay() > 0.f) {
        keep->Tick(delta);
        // A tick that uses up the delay falls through, so the hand-over happens in the same call.
        if (keep->Delay() > 0.f) return;
    }
    const Engine::Scene::Vec2Int cell = _board->Grid()->GetCellPosition(keep);
    // A warning that has left the grid places nothing.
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

void PreSpawnerMechanicController::TickBoard(float delta) {
    for (const auto& spot : _board->Grid()->GetMechanicSpots<PreSpawnerMechanic>())
        Tick(spot.Mechanic, delta);
}

}  // namespace Game::Quillon
