#include "Game/Quillon/Goals/GoalKinds.h"

#include <mutex>

#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/MechanicKinds.h"

namespace Game::Quillon {

void GoalKinds::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The goals of the level as a whole; each mechanic kind registers its own.
        GoalControllerFactory::Register<FillGoal, FillGoalController>();
        GoalControllerFactory::Register<EnemiesKilledGoal, EnemiesKilledGoalController>();
        MechanicKinds::RegisterGoals();
    });
}

}  // namespace Game::Quillon
