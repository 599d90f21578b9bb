/*
 * Picks the container's state from the current level's difficulty, once, when Inject is called.
 * The container therefore has to be set before injection, and a level that changes later is not
 * followed.
 */
#include "Game/Quillon/UI/Hud/DifficultyView.h"

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Levels/ILevelInfo.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::Quillon {

using Game::Interface::Levels::Difficulty;

const char* DifficultyView::DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::SuperHard:
            return "SuperHard";
        case Difficulty::Bonus:
            return "Bonus";
    }
    // Reached only by a value outside the cases above, which then shows as Normal.
    return "Normal";
}

void DifficultyView::Inject(Engine::Container::Injector& injector) {
    auto progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    auto level = progression ? progression->GetCurrentLevel() : nullptr;
    auto container = _difficultyStateViewContainer.lock();
    // Without a progression manager, a level or a live container the shown state stays as it was.
    if (level && Engine::Scene::IsAlive(container))
        container->SetState(DifficultyName(level->GetDifficulty()));
}

}  // namespace Game::Quillon
