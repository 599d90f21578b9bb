#pragma once

#include <string>
#include <utility>

#include "Game/Quillon/Hints/TutorialHintType.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon::Tutorials {

// The settings of a tutorial that shows one text hint: its localization key and whether it
// stands at the top or the bottom of the screen.
class SimpleTutorialScriptConfig : public Game::Tutorial::TutorialScriptConfig {
public:
    const std::string& Hint() const { return _hint; }
    void SetHint(std::string hint) { _hint = std::move(hint); }
    TutorialHintType HintType() const { return _hintType; }
    void SetHintType(TutorialHintType hintType) { _hintType = hintType; }

    template <class V>
    void Describe(V& v) {
        TutorialScriptConfig::Describe(v);
        v("_hint", _hint);
        v("_hintType", _hintType);
    }

private:
    std::string _hint;
    TutorialHintType _hintType = TutorialHintType::Top;
};

}  // namespace Game::Quillon::Tutorials
