/*
 * Runs level 2 as one step: given a game context it adds the early-win rule, then points at the
 * timer while waiting for the level to finish.
 */
#include "Game/Quillon/Tutorials/TutorialLevel2.h"

#include "Core/UI/Layout/AnchorManager.h"
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

namespace Game::Quillon::Tutorials {

Engine::Tasks::Task<> TutorialLevel2::Step1(Engine::Tasks::CancellationToken token) {
    if (GameContext()) LevelTutorialSteps::AddEarlyWinRule(*GameContext());
    TrackStep("hard_core_04_01");
    ShowUIAdvisor(Core::UI::AnchorManager::GetAnchor(LevelTutorialSteps::TimerAnchor));
    co_await WaitLevelFinished(token);
}

}  // namespace Game::Quillon::Tutorials
