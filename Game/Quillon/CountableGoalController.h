#pragma once

#include <algorithm>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// A goal of reaching a count (cherries collected, boosters fired).
class CountableGoalController {
public:
    explicit CountableGoalController(int target) : _target(target) {}
    virtual ~CountableGoalController() = default;

    int Target() const { return _target; }
    int Count() const { return _count; }
    bool IsComplete() const { return _count >= _target; }

    // Raised with the cell that counted (the goal's fly-to-panel effect starts there).
    Engine::Runtime::Signal<Engine::Scene::Vec2Int>& OnAdded() { return _onAdded; }
    void Add(Engine::Scene::Vec2Int cell, int amount = 1) {
        _count = std::min(_target, _count + amount);
        _onAdded.Invoke(cell);
    }

private:
    int _target;
    int _count = 0;
    Engine::Runtime::Signal<Engine::Scene::Vec2Int> _onAdded;
};

}  // namespace Game::Quillon
