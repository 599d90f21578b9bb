#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Goals/GoalAnimationState.h"

namespace Game::Quillon {

// A view of one goal's progress that plays the level's result animation.
class IGoalProgressView {
public:
    virtual ~IGoalProgressView() = default;

    virtual Engine::Tasks::Task<> PlayAnimation(GoalAnimationState state,
                                                Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace Game::Quillon
