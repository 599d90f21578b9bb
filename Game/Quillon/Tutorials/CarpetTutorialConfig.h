#pragma once

#include "Game/Quillon/Tutorials/SimpleTutorialScriptConfig.h"
#include "Game/Tutorial/TutorialScriptType.h"

namespace Game::Quillon::Tutorials {

// The settings of CarpetTutorial: its hint and where it stands.
class CarpetTutorialConfig final : public SimpleTutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        SimpleTutorialScriptConfig::Describe(v);
    }
};

}  // namespace Game::Quillon::Tutorials
