#pragma once

namespace Game::Quillon {

// The goal kinds of the level: each stored goal class with its controller class.
class GoalKinds {
public:
    // Idempotent; GoalControllerFactory calls it before making the first controller.
    static void Register();
};

}  // namespace Game::Quillon
