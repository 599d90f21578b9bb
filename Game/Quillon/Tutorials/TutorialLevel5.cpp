/*
 * Points at the goals panel until a competitor-bot goal progresses, then waits for the level to
 * finish. Step1 suspends on _botKilled, and OnGoalProgressChanged completes it from the progress
 * event.
 */
#include "Game/Quillon/Tutorials/TutorialLevel5.h"

#include <memory>

#include "Core/UI/Layout/AnchorManager.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

void TutorialLevel5::DeclareHandlers(Core::Events::HandlerTable<TutorialLevel5>& t) {
    OnLevelStart(t).On(GoalProgressEvent::PROGRESS_CHANGED, &TutorialLevel5::OnGoalProgressChanged);
}

// Progress of other goal kinds fails the cast and is ignored, as is progress made before Step1
// starts waiting, when _botKilled is still null.
void TutorialLevel5::OnGoalProgressChanged(const GoalProgressEvent& event) {
    // The event carries the goal's controller; its stored goal tells the kind.
    if (!_botKilled || !std::dynamic_pointer_cast<CompetitorBotGoal>(TutorialModels::GoalOf(event))) return;
    _botKilled->TrySetResult();
}

Engine::Tasks::Task<> TutorialLevel5::Step1(Engine::Tasks::CancellationToken token) {
    // Added before the first wait, so the rule is in place while the pointer is still showing.
    if (GameContext()) LevelTutorialSteps::AddEarlyWinRule(*GameContext());
    TrackStep("hard_core_07_01");
    ShowUIAdvisor(Core::UI::AnchorManager::GetAnchor(LevelTutorialSteps::GoalsAnchor));
    RefCompletionSource botKilled = [this]() -> SourcePtr& { return _botKilled; };
    co_await Wait(botKilled, token);
    TrackStep("hard_core_07_02");
    HideAdvisor();
    co_await WaitLevelFinished(token);
}

}  // namespace Game::Quillon::Tutorials
