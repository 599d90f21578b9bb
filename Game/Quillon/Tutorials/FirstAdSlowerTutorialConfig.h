/*
 * Links a config that adds no fields of its own to a tutorial script type, and leaves describing
 * its data to the base class.
 */
#pragma once

#include "Game/Tutorial/TutorialScriptConfig.h"
#include "Game/Tutorial/TutorialScriptType.h"

namespace Game::Quillon::Tutorials {

// The settings of FirstAdSlowerTutorial: only its triggers.
class FirstAdSlowerTutorialConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

}  // namespace Game::Quillon::Tutorials
