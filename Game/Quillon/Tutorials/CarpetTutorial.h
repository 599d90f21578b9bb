#pragma once

#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Tutorials/CarpetTutorialConfig.h"
#include "Game/Quillon/Tutorials/SimpleTutorialScript.h"

namespace Game::Quillon::Tutorials {

// Introduces the carpet on level 16: the configured hint until the first progress of a carpet
// goal, which clears it, shows the boosters panel again and sends "soft_carpet_02" (once per
// script object, on any level the tutorial is alive on).
class CarpetTutorial final
    : public Core::Events::HandlesEvents<CarpetTutorial, SimpleTutorialScript<CarpetTutorialConfig>> {
public:
    static constexpr int LEVEL = 16;

    static void DeclareHandlers(Core::Events::HandlerTable<CarpetTutorial>& t);
    void OnProgressChanged(const GoalProgressEvent& event);

protected:
    int Level() const override { return LEVEL; }
    std::string StartEvent() const override { return "soft_carpet_01"; }
    std::string EndEvent() const override { return {}; }
    std::string MilestoneEvent() const override { return "soft_carpet_02"; }
};

}  // namespace Game::Quillon::Tutorials
