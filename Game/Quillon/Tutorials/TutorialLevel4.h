#pragma once

#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

class TutorialLevel4Config final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

// Level 4: nothing to see; the level is won as soon as its goals are done.
class TutorialLevel4 final
    : public Core::Events::HandlesEvents<TutorialLevel4, CoreTutorialScript<TutorialLevel4Config>> {
public:
    static constexpr int Level = 4;

    static void DeclareHandlers(Core::Events::HandlerTable<TutorialLevel4>& t);
    void OnStartGame();

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);
};

}  // namespace Game::Quillon::Tutorials
