#pragma once

#include <string>

#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

// Flies one collected goal item from its board cell to the goal view registered under an
// anchor id; the task ends when the item has landed, or at once when there is nothing to fly
// to. The level's presentation provides it, so the goals know no view.
class IGoalFlight {
public:
    virtual ~IGoalFlight() = default;
    virtual Engine::Tasks::Task<> FlyToGoal(std::string anchorId, Engine::Scene::Vec2Int cell,
                                            Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace Game::Quillon
