#pragma once

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalController.h"

namespace Game::Quillon {

// How much of the board the player has cleaned. Reversible: bots dirtying cleaned cells
// make it incomplete again. In a timed level without an early-win rule it never completes
// by itself; the level is decided at its time-out.
class FillGoalController final : public TypedGoalController<FillGoal>,
                                 public Core::Events::HandlesEvents<FillGoalController> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<FillGoalController>& t);

    float Counter() const { return _counter; }
    float Target() const { return static_cast<float>(_goal ? _goal->Count : 0) / 100.f; }
    bool IsCompleted() const override { return _counter >= Target(); }
    bool IsReversible() const override { return true; }
    bool IsAutoComplete() const override;

    void Process();

private:
    float _counter = 0.f;
};

}  // namespace Game::Quillon
