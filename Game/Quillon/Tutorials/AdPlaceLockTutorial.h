#pragma once

#include <optional>
#include <vector>

#include "Core/Common/Base/Disposable.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Tutorials/AdPlaceLockTutorialScriptConfig.h"
#include "Game/Quillon/Tutorials/CoreTutorialScript.h"

namespace Game::Quillon::Tutorials {

// Introduces the ad-locked area on level 10: hides the boosters panel whatever the hint
// type, shows the hint, opens the lock at TargetCell for free and points at it until the
// area opens ("AdPlaceEvent.REMOVED", which the area sends when it gives its cells back),
// then shows the panel again and waits for the win. Sends "soft_adslot_01" at its start and
// "soft_adslot_02" when the area has opened.
class AdPlaceLockTutorial final
    : public Core::Events::HandlesEvents<AdPlaceLockTutorial,
                                         CoreTutorialScript<AdPlaceLockTutorialScriptConfig>> {
public:
    static constexpr int LEVEL = 10;

    static void DeclareHandlers(Core::Events::HandlerTable<AdPlaceLockTutorial>& t);
    void OnGameStarted() { Trigger(); }
    void OnInstruction();

    bool IsTricksPanelHidden() const { return _tricksPanelHide.has_value(); }

protected:
    bool CanRun() override;
    std::vector<Game::Tutorial::TutorialStepData> GetSteps() override;
    void OnDisposed() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> WaitMechanicRemoved(Engine::Tasks::CancellationToken token);
    void RevealTricks();

    std::optional<Core::Common::Disposable> _tricksPanelHide;
    SourcePtr _mechanicRemoved;
};

}  // namespace Game::Quillon::Tutorials
