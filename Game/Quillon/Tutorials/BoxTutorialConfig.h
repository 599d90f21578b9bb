#pragma once

#include "Game/Quillon/Tutorials/SimpleTutorialScriptConfig.h"
#include "Game/Tutorial/TutorialScriptType.h"

namespace Game::Quillon::Tutorials {

// The settings of BoxTutorial: its hint and where it stands.
class BoxTutorialConfig final : public SimpleTutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        SimpleTutorialScriptConfig::Describe(v);
    }
};

}  // namespace Game::Quillon::Tutorials
