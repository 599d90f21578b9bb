/*
 * Recomputes the cleaned share of the board on every fill event and decides when reaching the
 * target may complete the goal.
 */
#include "Game/Quillon/Goals/FillGoalController.h"

#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Events/FillEvent.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

namespace Game::Quillon {

void FillGoalController::DeclareHandlers(Core::Events::HandlerTable<FillGoalController>& t) {
    t.On(FillEvent::FILL, &FillGoalController::Process);
}

bool FillGoalController::IsAutoComplete() const {
    const auto level = Context->GetLevelData();
    if (!level || level->LevelTime == 0) return true;
    if (Context->HasRule<EarlyWinRule>()) return true;
    // With a target of 0.8, a fill of 0.85 is not enough under this rule; the board must be full.
    return Context->HasRule<EarlyWinFullFillRule>() && _counter >= 1.f;
}

void FillGoalController::Process() {
    // Stored first, because OnProgressChanged reads it through IsCompleted.
    _counter = Context->CurrentFillPercent();
    OnProgressChanged();
}

}  // namespace Game::Quillon
