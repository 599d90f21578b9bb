/*
 * Runs level 4 as one silent step that adds the early-win rule, given a game context, and waits.
 */
#include "Game/Quillon/Tutorials/TutorialLevel4.h"

#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

namespace Game::Quillon::Tutorials {

Engine::Tasks::Task<> TutorialLevel4::Step1(Engine::Tasks::CancellationToken token) {
    if (GameContext()) LevelTutorialSteps::AddEarlyWinRule(*GameContext());
    co_await WaitLevelFinished(token);
}

}  // namespace Game::Quillon::Tutorials
