#pragma once

#include <typeinfo>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Goals/CellMechanicGoalController.h"
#include "Game/Quillon/Goals/CountingGoalController.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Mechanics/Bot/BotKilledEvent.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

namespace Game::Quillon {

// Every killed bot counts.
class EnemiesKilledGoalController final : public CountingGoalController<EnemiesKilledGoal>,
                                          public Core::Events::HandlesEvents<EnemiesKilledGoalController> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<EnemiesKilledGoalController>& t) {
        t.On(BotKilledEvent::KILLED, &EnemiesKilledGoalController::OnBotKilled, 0, "CellPosition");
    }
    void OnBotKilled(Engine::Scene::Vec2Int cell) { Increment(1, cell); }
};

// Only bots of exactly the class TBot count. Its mechanics are the bots.
template <class TBot, class TGoal>
class BotKindGoalController final : public CellMechanicGoalController<BotMechanic, TGoal>,
                                    public Core::Events::HandlesEvents<BotKindGoalController<TBot, TGoal>> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<BotKindGoalController>& t) {
        t.On(BotKilledEvent::KILLED, &BotKindGoalController::OnBotKilled, 0, "BotType, CellPosition");
    }
    void OnBotKilled(const std::type_info* type, Engine::Scene::Vec2Int cell) {
        if (type && *type == typeid(TBot)) this->Increment(1, cell);
    }
};

// Nothing on the board counts toward TGoal yet: only a count of 0 is met.
template <class TGoal>
class UncountedGoalController final : public CountingGoalController<TGoal> {};

}  // namespace Game::Quillon
