/*
 * Runs a one-step tutorial from a loss event: the handler triggers the script, CanRun checks the
 * level number, and Step1 calls the win/lose manager that Inject looked up.
 */
#include "Game/Quillon/Tutorials/FirstLevelFailTutorial.h"

#include <stdexcept>

#include "Game/Quillon/Events/GameLoseEvent.h"
#include "Game/Quillon/UI/WinLose/QuillonWinLoseManager.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType FirstLevelFailTutorialConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<FirstLevelFailTutorial>();
}

void FirstLevelFailTutorial::DeclareHandlers(Core::Events::HandlerTable<FirstLevelFailTutorial>& t) {
    t.On(GameLoseEvent::LOSE, &FirstLevelFailTutorial::OnGameLose);
}

void FirstLevelFailTutorial::Inject(Engine::Container::Injector& injector) {
    CoreTutorialScript::Inject(injector);
    // A missing manager is accepted here and becomes an error only when Step1 runs.
    _winLoseManager = injector.TryGet<QuillonWinLoseManager>();
}

bool FirstLevelFailTutorial::CanRun() {
    // The limit itself is excluded: level 35 may run, level 36 may not.
    return CurrentLevelNumber() < LEVEL_LIMIT;
}

std::vector<Game::Tutorial::TutorialStepData> FirstLevelFailTutorial::GetSteps() {
    return {{StepOf(&FirstLevelFailTutorial::Step1), "Step1"}};
}

Engine::Tasks::Task<> FirstLevelFailTutorial::Step1(Engine::Tasks::CancellationToken) {
    // Without the manager the step fails and the tutorial stays for the next loss.
    if (!_winLoseManager) throw std::logic_error("[Tutorial] No win/lose manager in this scene");
    _winLoseManager->ShowReviveTutorial();
    TrackStep("soft_lose_01_01");
    // Nothing is awaited, so all the work is done when the call returns.
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Quillon::Tutorials
