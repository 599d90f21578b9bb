#pragma once

#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"
#include "Game/Quillon/Tutorials/FirstAdSlowerTutorialConfig.h"

namespace Game::Quillon::Tutorials {

// On the first level whose board holds a field slower, as the level is prepared: every
// field slower of the board can be used without a rewarded ad, on that play only. Ends at
// once; a level without one leaves the tutorial for later levels.
class FirstAdSlowerTutorial final
    : public Core::Events::HandlesEvents<FirstAdSlowerTutorial,
                                         CoreTutorialScript<FirstAdSlowerTutorialConfig>> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<FirstAdSlowerTutorial>& t);
    void OnStartGame() { Trigger(); }

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);
};

}  // namespace Game::Quillon::Tutorials
