#pragma once

#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Quillon/Tutorials/FirstLevelFailTutorialConfig.h"

namespace Game::Quillon {
class QuillonWinLoseManager;
}

namespace Game::Quillon::Tutorials {

// The first loss on a level below 36: inside the loss announcement ("GameLoseEvent.LOSE")
// it switches the win/lose manager's revive tutorial on, so the lose screen that follows
// points at its paid revive, and sends "soft_lose_01_01". It must run within that
// dispatch, so the game lists it as a background tutorial. Ends at once.
class FirstLevelFailTutorial final
    : public Core::Events::HandlesEvents<FirstLevelFailTutorial,
                                         CoreTutorialScript<FirstLevelFailTutorialConfig>> {
public:
    // Levels below this number.
    static constexpr int LEVEL_LIMIT = 36;

    static void DeclareHandlers(Core::Events::HandlerTable<FirstLevelFailTutorial>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void OnGameLose() { Trigger(); }

    const std::shared_ptr<QuillonWinLoseManager>& WinLoseManager() const { return _winLoseManager; }

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);

    std::shared_ptr<QuillonWinLoseManager> _winLoseManager;
};

}  // namespace Game::Quillon::Tutorials
