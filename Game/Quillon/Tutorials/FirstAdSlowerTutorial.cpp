/*
 * Makes the board's field slowers free during level preparation, with CanRun checking that the
 * grid holds at least one before Step1 marks them.
 */
#include "Game/Quillon/Tutorials/FirstAdSlowerTutorial.h"

#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType FirstAdSlowerTutorialConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<FirstAdSlowerTutorial>();
}

void FirstAdSlowerTutorial::DeclareHandlers(Core::Events::HandlerTable<FirstAdSlowerTutorial>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &FirstAdSlowerTutorial::OnStartGame);
}

bool FirstAdSlowerTutorial::CanRun() {
    const auto& context = GameContext();
    const auto grid = context ? context->Grid() : nullptr;
    // Covers both a missing context and a context without a grid; Step1 relies on this check and
    // dereferences both directly.
    if (!grid) return false;
    const auto spots = grid->GetMechanicSpots<AdFieldSlowerMechanic>();
    return spots.begin() != spots.end();
}

std::vector<Game::Tutorial::TutorialStepData> FirstAdSlowerTutorial::GetSteps() {
    return {{StepOf(&FirstAdSlowerTutorial::Step1), "Step1"}};
}

Engine::Tasks::Task<> FirstAdSlowerTutorial::Step1(Engine::Tasks::CancellationToken) {
    for (const auto& spot : GameContext()->Grid()->GetMechanicSpots<AdFieldSlowerMechanic>())
        spot.Mechanic->SetFreeState(true);
    // Step1 is a plain function, not a coroutine: the loop has finished by now, so it returns a
    // completed task and ignores the token.
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Quillon::Tutorials
