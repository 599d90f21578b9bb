#pragma once

#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

class TutorialLevel2Config final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

// Level 2: the level is won as soon as its goals are done; a tap pointer on the timer until
// the win.
class TutorialLevel2 final
    : public Core::Events::HandlesEvents<TutorialLevel2, CoreTutorialScript<TutorialLevel2Config>> {
public:
    static constexpr int Level = 2;

    static void DeclareHandlers(Core::Events::HandlerTable<TutorialLevel2>& t);
    void OnStartGame();

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);
};

}  // namespace Game::Quillon::Tutorials
