#include "Game/Quillon/Tutorials/TutorialLevel4.h"

#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType TutorialLevel4Config::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TutorialLevel4>();
}

void TutorialLevel4::DeclareHandlers(Core::Events::HandlerTable<TutorialLevel4>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &TutorialLevel4::OnStartGame);
}

void TutorialLevel4::OnStartGame() {
    Trigger();
}

bool TutorialLevel4::CanRun() {
    return CurrentLevelNumber() == Level;
}

std::vector<Game::Tutorial::TutorialStepData> TutorialLevel4::GetSteps() {
    return {{StepOf(&TutorialLevel4::Step1), "Step1"}};
}

Engine::Tasks::Task<> TutorialLevel4::Step1(Engine::Tasks::CancellationToken token) {
    if (GameContext()) LevelTutorialSteps::AddEarlyWinRule(*GameContext());
    co_await WaitLevelFinished(token);
}

}  // namespace Game::Quillon::Tutorials
