/*
 * Counts collected cherries towards the goal by listening to the event, with no link to the
 * controller that picks them up.
 */
#pragma once

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Goals/CellMechanicGoalController.h"
#include "Game/Quillon/Mechanics/Cherry/CherryEvent.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"

namespace Game::Quillon {

// Every collected cherry counts, at its cell.
class CherryGoalController final : public CellMechanicGoalController<CherryMechanic, CherryGoal>,
                                   public Core::Events::HandlesEvents<CherryGoalController> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<CherryGoalController>& t) {
        // The handler takes the cell itself, not the event: "CellPosition" names the event member
        // passed as its argument, so the parameter type must match that member's.
        t.On(CherryEvent::COLLECTED, &CherryGoalController::OnCherryCollected, 0, "CellPosition");
    }
    void OnCherryCollected(Engine::Scene::Vec2Int cell) { Increment(1, cell); }
};

}  // namespace Game::Quillon
