#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/CountableGoalController.h"

namespace Game::Quillon {

// Counts the activations of one booster kind: 1 at the booster's cell per activation.
// The level wires it to that kind's controller.
template <class TMechanic>
class BoosterGoalController : public CountableGoalController {
public:
    using CountableGoalController::CountableGoalController;

    void OnBoosterActivated(TMechanic&, Engine::Scene::Vec2Int cell) { Increment(1, cell); }
};

}  // namespace Game::Quillon
