#pragma once

#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/LevelTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon {
class GoalProgressEvent;
}

namespace Game::Quillon::Tutorials {

class TutorialLevel5;
using TutorialLevel5Config = LevelTutorialConfig<TutorialLevel5>;

// Level 5: the level is won as soon as its goals are done; a tap pointer on the goals panel
// until a competitor-bot goal moves on.
class TutorialLevel5 final : public LevelTutorialScript<TutorialLevel5> {
public:
    static constexpr int Level = 5;

    static void DeclareHandlers(Core::Events::HandlerTable<TutorialLevel5>& t);
    void OnGoalProgressChanged(const GoalProgressEvent& event);

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) override;

    SourcePtr _botKilled;
};

}  // namespace Game::Quillon::Tutorials
