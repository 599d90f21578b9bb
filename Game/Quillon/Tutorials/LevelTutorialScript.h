#pragma once

#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

// The config of one level's tutorial: the script's own fields and nothing more.
template <class TScript>
class LevelTutorialConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override {
        return Game::Tutorial::TutorialScriptType::Of<TScript>();
    }

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

// A tutorial of one level (TDerived::Level): triggered as that level starts, it runs one step,
// Step1. A script with more handlers declares its own DeclareHandlers starting from OnLevelStart.
template <class TDerived, class TConfig = LevelTutorialConfig<TDerived>>
class LevelTutorialScript : public Core::Events::HandlesEvents<TDerived, CoreTutorialScript<TConfig>> {
public:
    static Core::Events::HandlerTable<TDerived>& OnLevelStart(Core::Events::HandlerTable<TDerived>& t) {
        return t.On(CoreGameplayEvent::START_GAME_PREPARE, &LevelTutorialScript::OnStartGame);
    }
    static void DeclareHandlers(Core::Events::HandlerTable<TDerived>& t) { OnLevelStart(t); }

    void OnStartGame() { this->Trigger(); }

protected:
    bool CanRun() override { return this->CurrentLevelNumber() == TDerived::Level; }
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override {
        return {{this->StepOf(&LevelTutorialScript::Step1), "Step1"}};
    }
    virtual Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace Game::Quillon::Tutorials
