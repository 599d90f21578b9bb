#pragma once

namespace Game::Quillon {

// Developer cheats of a goal: bring it to one short of its target.
class IGoalControllerCheats {
public:
    virtual ~IGoalControllerCheats() = default;
    virtual void HalfCompleteGoal() = 0;
};

}  // namespace Game::Quillon
