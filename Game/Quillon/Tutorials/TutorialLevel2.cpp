#include "Game/Quillon/Tutorials/TutorialLevel2.h"

#include "Core/UI/AnchorManager.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType TutorialLevel2Config::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TutorialLevel2>();
}

void TutorialLevel2::DeclareHandlers(Core::Events::HandlerTable<TutorialLevel2>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &TutorialLevel2::OnStartGame);
}

void TutorialLevel2::OnStartGame() {
    Trigger();
}

bool TutorialLevel2::CanRun() {
    return CurrentLevelNumber() == Level;
}

std::vector<Game::Tutorial::TutorialStepData> TutorialLevel2::GetSteps() {
    return {{StepOf(&TutorialLevel2::Step1), "Step1"}};
}

Engine::Tasks::Task<> TutorialLevel2::Step1(Engine::Tasks::CancellationToken token) {
    if (GameContext()) LevelTutorialSteps::AddEarlyWinRule(*GameContext());
    TrackStep("hard_core_04_01");
    ShowUIAdvisor(Core::UI::AnchorManager::GetAnchor(LevelTutorialSteps::TimerAnchor));
    co_await WaitLevelFinished(token);
}

}  // namespace Game::Quillon::Tutorials
