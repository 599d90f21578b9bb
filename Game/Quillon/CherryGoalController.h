#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/CountableGoalController.h"

namespace Game::Quillon {

// Counts the cherries collected: 1 at the cherry's cell for each "CherryEvent.COLLECTED".
class CherryGoalController final : public CountableGoalController {
public:
    using CountableGoalController::CountableGoalController;

    void OnCherryCollected(Engine::Scene::Vec2Int cell) { Increment(1, cell); }
};

}  // namespace Game::Quillon
