/*
 * Specialises SimpleTutorialScript for level 3: the script supplies just the level number and two
 * event ids, and the config adds no fields to its base.
 */
#pragma once

#include <string>

#include "Game/Quillon/Tutorials/SimpleTutorialScript.h"
#include "Game/Quillon/Tutorials/SimpleTutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

class Tutorial2Config final : public SimpleTutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        // Forwards to the base fields; a field added to this class needs its own v call here.
        SimpleTutorialScriptConfig::Describe(v);
    }
};

// Level 3: the configured hint from the start of play until the win.
class Tutorial2 final : public Core::Events::HandlesEvents<Tutorial2, SimpleTutorialScript<Tutorial2Config>> {
protected:
    int Level() const override { return 3; }
    std::string StartEvent() const override { return "hard_core_02_01"; }
    std::string EndEvent() const override { return "hard_core_02_02"; }
};

}  // namespace Game::Quillon::Tutorials
