/*
 * Feeds the board's bot-killed signal into the inherited counter, from construction until
 * destruction.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "Game/Quillon/BotMechanic.h"
#include "Game/Quillon/CountableGoalController.h"
#include "Game/Quillon/MechanicBoard.h"

namespace Game::Quillon {

// Counts the kills of bots of exactly the kind TBot towards a goal of `target` kills.
template <class TBot>
class UniqueEnemiesKilledGoalController : public CountableGoalController {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    UniqueEnemiesKilledGoalController(std::shared_ptr<MechanicBoard> board, int target)
        : CountableGoalController(target), _board(std::move(board)) {
        _handle = _board->OnBotKilled().Add([this](const BotMechanic& bot, Vec2Int cell) {
            // Compares the exact runtime type, so a bot of a class derived from TBot does not
            // count.
            if (typeid(bot) == typeid(TBot)) Increment(1, cell);
        });
    }
    // The handler captures this, so it must leave the signal before the object goes.
    ~UniqueEnemiesKilledGoalController() override { _board->OnBotKilled().Remove(_handle); }

private:
    std::shared_ptr<MechanicBoard> _board;
    Engine::Runtime::Signal<const BotMechanic&, Vec2Int>::Handle _handle = 0;
};

}  // namespace Game::Quillon
