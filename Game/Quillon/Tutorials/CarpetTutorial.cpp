/*
 * Narrows goal progress events to those of a carpet goal and turns them into the milestone of the
 * base script.
 */
#include "Game/Quillon/Tutorials/CarpetTutorial.h"

#include <memory>

#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType CarpetTutorialConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<CarpetTutorial>();
}

void CarpetTutorial::DeclareHandlers(Core::Events::HandlerTable<CarpetTutorial>& t) {
    t.On(GoalProgressEvent::PROGRESS_CHANGED, &CarpetTutorial::OnProgressChanged);
}

void CarpetTutorial::OnProgressChanged(const GoalProgressEvent& event) {
    // The cast yields null for another kind of goal, so progress there leaves the hint alone.
    if (std::dynamic_pointer_cast<CarpetGoal>(TutorialModels::GoalOf(event))) TriggerMilestone();
}

}  // namespace Game::Quillon::Tutorials
