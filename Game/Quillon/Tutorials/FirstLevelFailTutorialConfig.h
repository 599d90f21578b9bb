/*
 * Names the script type that this config belongs to; its data is the base class's alone, so
 * Describe only passes the visitor on.
 */
#pragma once

#include "Game/Tutorial/TutorialScriptConfig.h"
#include "Game/Tutorial/TutorialScriptType.h"

namespace Game::Quillon::Tutorials {

// The settings of FirstLevelFailTutorial: only its triggers.
class FirstLevelFailTutorialConfig final : public Game::Tutorial::TutorialScriptConfig {
public:
    Game::Tutorial::TutorialScriptType ScriptType() const override;

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
    }
};

}  // namespace Game::Quillon::Tutorials
