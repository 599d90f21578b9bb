/*
 * Narrows goal progress events to those of a box goal and turns them into the milestone of the
 * base script.
 */
#include "Game/Quillon/Tutorials/BoxTutorial.h"

#include <memory>

#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType BoxTutorialConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<BoxTutorial>();
}

void BoxTutorial::DeclareHandlers(Core::Events::HandlerTable<BoxTutorial>& t) {
    t.On(GoalProgressEvent::PROGRESS_CHANGED, &BoxTutorial::OnProgressChanged);
}

void BoxTutorial::OnProgressChanged(const GoalProgressEvent& event) {
    // The cast yields null for another kind of goal, so progress there leaves the hint alone.
    if (std::dynamic_pointer_cast<BoxGoal>(TutorialModels::GoalOf(event))) TriggerMilestone();
}

}  // namespace Game::Quillon::Tutorials
