/*
 * Starts the cherry spawner from the level's context and the goal tied to cherries.
 */
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerLevelController.h"

#include "Game/Interface/Quillon/ICountableGoal.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"

namespace Game::Quillon {

void CherrySpawnerLevelController::Initialize() {
    auto context = _context.lock();
    if (!context) return;
    const auto goals = _goals.lock();
    // With the goals gone or no cherry goal, the cast below yields null; the spawner controller
    // takes that as an error and stays disabled.
    const auto goal = goals ? goals->GetGoalMechanicController<CherryMechanic>() : nullptr;
    _spawner->Initialize(context->ExternalMechanics(), context->Random(),
                         dynamic_cast<const Game::Interface::Quillon::ICountableGoal*>(goal.get()));
}

}  // namespace Game::Quillon
