#pragma once

#include <algorithm>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/ICountableGoalController.h"

namespace Game::Quillon {

// A goal of reaching a count: the base of every counting goal (cherries collected,
// boosters fired, bots killed).
class CountableGoalController : public ICountableGoalController {
public:
    explicit CountableGoalController(int target) : _target(target) {}
    ~CountableGoalController() override = default;
    CountableGoalController(const CountableGoalController&) = delete;
    CountableGoalController& operator=(const CountableGoalController&) = delete;

    int Target() const { return _target; }
    int Count() const { return _count; }
    int Remaining() const override { return _target - _count; }
    bool IsComplete() const { return _count >= _target; }

    // Amounts below 1 are ignored; adds at most what is left to the target, and announces
    // only progress actually made.
    void Increment(int amount, Engine::Scene::Vec2Int cell) {
        if (amount < 1) return;
        const int added = std::min(amount, std::max(0, _target - _count));
        if (added == 0) return;
        _count += added;
        _onProgressChanged.Invoke(cell);
    }
    // "GoalProgressEvent.PROGRESS_CHANGED", with the cell that counted (the goal's
    // fly-to-panel effect starts there).
    Engine::Runtime::Signal<Engine::Scene::Vec2Int>& OnProgressChanged() { return _onProgressChanged; }

private:
    int _target;
    int _count = 0;
    Engine::Runtime::Signal<Engine::Scene::Vec2Int> _onProgressChanged;
};

}  // namespace Game::Quillon
