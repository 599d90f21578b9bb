#pragma once

namespace Game::Quillon {

// The result animations of the goal views; each name is also the views' animator trigger.
enum class GoalAnimationState { Win = 0, Lose = 1, WinX2 = 2 };

inline const char* GoalAnimationStateName(GoalAnimationState state) {
    switch (state) {
        case GoalAnimationState::Win:
            return "Win";
        case GoalAnimationState::Lose:
            return "Lose";
        case GoalAnimationState::WinX2:
            return "WinX2";
    }
    return "Win";
}

}  // namespace Game::Quillon
