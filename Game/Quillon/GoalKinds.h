#pragma once

#include <memory>

#include "Game/Quillon/GoalsConfig.h"

namespace Game::Quillon {

// The goal kinds of the level: each stored goal class with its controller class.
class GoalKinds {
public:
    // Idempotent; GoalControllerFactory calls it before making the first controller.
    static void Register();
    // A configuration with one descriptor ("<Goal>Descriptor") per registered kind.
    static std::shared_ptr<GoalsConfig> DefaultConfig();
};

}  // namespace Game::Quillon
