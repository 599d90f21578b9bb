#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/BotMechanic.h"
#include "Game/Quillon/MechanicBoard.h"

namespace Game::Quillon {

// Counts the kills of bots of exactly the kind TBot towards a goal of `target` kills.
template <class TBot>
class UniqueEnemiesKilledGoalController {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    UniqueEnemiesKilledGoalController(std::shared_ptr<MechanicBoard> board, int target)
        : _board(std::move(board)), _target(target) {
        _handle = _board->OnBotKilled().Add([this](const BotMechanic& bot, Vec2Int cell) {
            if (typeid(bot) == typeid(TBot)) Increment(1, cell);
        });
    }
    ~UniqueEnemiesKilledGoalController() { _board->OnBotKilled().Remove(_handle); }
    UniqueEnemiesKilledGoalController(const UniqueEnemiesKilledGoalController&) = delete;
    UniqueEnemiesKilledGoalController& operator=(const UniqueEnemiesKilledGoalController&) = delete;

    int Target() const { return _target; }
    int Count() const { return _count; }
    bool IsComplete() const { return _count >= _target; }
    // Amounts below 1 are ignored; adds at most what is left to the target.
    void Increment(int amount, Vec2Int cell) {
        if (amount < 1) return;
        const int added = std::min(amount, std::max(0, _target - _count));
        if (added == 0) return;
        _count += added;
        _onProgressChanged.Invoke(cell);
    }
    // "GoalProgressEvent.PROGRESS_CHANGED", with the cell the progress came from.
    Engine::Runtime::Signal<Vec2Int>& OnProgressChanged() { return _onProgressChanged; }

private:
    std::shared_ptr<MechanicBoard> _board;
    int _target;
    int _count = 0;
    Engine::Runtime::Signal<const BotMechanic&, Vec2Int>::Handle _handle = 0;
    Engine::Runtime::Signal<Vec2Int> _onProgressChanged;
};

}  // namespace Game::Quillon
