/*
 * Listens for destroyed mechanics and raises the goal's count for those of class TMechanic. The
 * event is sent when a mechanic is gone, so a box that took three hits counts once.
 */
#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Events/MechanicDestroyedEvent.h"
#include "Game/Quillon/Goals/CountingGoalController.h"

namespace Game::Quillon {

// Counts the carpets or boxes (class TMechanic) that used up their durability.
template <class TMechanic, class TGoal>
class DurableMechanicGoalController final
    : public CountingGoalController<TGoal>,
      public Core::Events::HandlesEvents<DurableMechanicGoalController<TMechanic, TGoal>> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<DurableMechanicGoalController>& t) {
        // The listed names follow OnDestroyed's parameter order.
        t.On(MechanicDestroyedEvent::DESTROYED, &DurableMechanicGoalController::OnDestroyed, 0,
             "Mechanic, CellPosition");
    }
    bool IsGoalMechanic(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
        // The cast also accepts classes derived from TMechanic.
        return dynamic_cast<const TMechanic*>(&mechanic) != nullptr;
    }
    void OnDestroyed(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic,
                     Engine::Scene::Vec2Int cell) {
        // Without this-> the name would not be looked up in the base, which depends on TGoal.
        if (mechanic && IsGoalMechanic(*mechanic)) this->Increment(1, cell);
    }
};

}  // namespace Game::Quillon
