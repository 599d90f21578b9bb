#pragma once

#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon {
class GoalProgressEvent;
}

namespace Game::Quillon::Tutorials {

class TutorialLevel5Config final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

// Level 5: the level is won as soon as its goals are done; a tap pointer on the goals panel
// until a competitor-bot goal moves on.
class TutorialLevel5 final
    : public Core::Events::HandlesEvents<TutorialLevel5, CoreTutorialScript<TutorialLevel5Config>> {
public:
    static constexpr int Level = 5;

    static void DeclareHandlers(Core::Events::HandlerTable<TutorialLevel5>& t);
    void OnStartGame();
    void OnGoalProgressChanged(const GoalProgressEvent& event);

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);

    SourcePtr _botKilled;
};

}  // namespace Game::Quillon::Tutorials
