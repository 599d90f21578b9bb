#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Goals/CellMechanicGoalController.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/Booster/BoosterMechanic.h"

namespace Game::Quillon {

// Every activation of a booster of class TBooster (or one derived from it) counts. Its
// mechanics are the boosters.
template <class TBooster, class TGoal>
class BoosterKindGoalController final
    : public CellMechanicGoalController<BoosterMechanic, TGoal>,
      public Core::Events::HandlesEvents<BoosterKindGoalController<TBooster, TGoal>> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<BoosterKindGoalController>& t) {
        t.On(BoosterEvent::ACTIVATED, &BoosterKindGoalController::OnBoosterActivated, 0,
             "Mechanic, CellPosition");
    }
    void OnBoosterActivated(const std::shared_ptr<BoosterMechanic>& booster, Engine::Scene::Vec2Int cell) {
        if (dynamic_cast<const TBooster*>(booster.get()) != nullptr) this->Increment(1, cell);
    }
};

}  // namespace Game::Quillon
