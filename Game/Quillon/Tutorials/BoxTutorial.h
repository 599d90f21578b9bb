#pragma once

#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Tutorials/BoxTutorialConfig.h"
#include "Game/Quillon/Tutorials/SimpleTutorialScript.h"

namespace Game::Quillon::Tutorials {

// Introduces the box on level 6: the configured hint until the first progress of a box
// goal, which clears it, shows the boosters panel again and sends "soft_box_02" (once per
// script object, on any level the tutorial is alive on).
class BoxTutorial final
    : public Core::Events::HandlesEvents<BoxTutorial, SimpleTutorialScript<BoxTutorialConfig>> {
public:
    static constexpr int LEVEL = 6;

    static void DeclareHandlers(Core::Events::HandlerTable<BoxTutorial>& t);
    void OnProgressChanged(const GoalProgressEvent& event);

protected:
    int Level() const override { return LEVEL; }
    std::string StartEvent() const override { return "soft_box_01"; }
    std::string EndEvent() const override { return {}; }
    std::string MilestoneEvent() const override { return "soft_box_02"; }
};

}  // namespace Game::Quillon::Tutorials
