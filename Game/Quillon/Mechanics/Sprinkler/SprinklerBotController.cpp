/*
 * Links a placed sprinkler to the spawner on its cell, and turns each due spray into a bot
 * highlight on the target cell.
 */
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"

#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"

namespace Game::Quillon {

using Game::Interface::Quillon::HighlightType;

void SprinklerBotController::InitializeMechanic(SprinklerBot& bot, Vec2Int cell) {
    BotMechanicController<SprinklerBot>::InitializeMechanic(bot, cell);
    auto model = Board()->Grid()->Item(cell);
    if (!model) return;
    auto spawner = model->GetMechanic<SprinklerSpawner>();
    if (!spawner) return;
    for (const auto& mechanic : model->Mechanics()) {
        // The bot comes as a plain reference, so the cell's list is searched for the shared
        // pointer that BindInstance needs. Once bound, a locked spawner makes no second sprinkler.
        if (mechanic.get() == static_cast<Game::Interface::Quillon::ICellMechanic*>(&bot)) {
            bot.SetSpawner(spawner);
            spawner->BindInstance(mechanic);
            return;
        }
    }
}

void SprinklerBotController::Tick(SprinklerBot& bot, float delta) {
    BotMechanicController<SprinklerBot>::Tick(bot, delta);
    const SprinklerTickResult result = bot.Tick(delta);
    if (!result.IsReady) return;
    const auto& grid = *Board()->Grid();
    // The position is checked first because outer offsets can fall off the grid, and the item is
    // dereferenced below.
    if (!grid.IsValidPos(result.Position) || !grid.IsWalkable(result.Position)) return;
    auto piece = grid.Item(result.Position)->GetMechanic<PlayerMechanic>();
    // A piece protects the cell when its two positions match or its move progress has reached 1;
    // midway through a move it does not.
    if (!piece || (piece->Position() != piece->NextPosition() && piece->MoveProgress() < 1.f))
        Board()->HighlightCell(result.Position, HighlightType::Bot);
}

}  // namespace Game::Quillon
