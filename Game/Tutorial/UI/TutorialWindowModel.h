#pragma once

#include <string>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"
#include "Game/Tutorial/UI/TutorialWindowStates.h"

namespace Game::Tutorial::UI {

// A tutorial window: the hint's localization key, the speaker layout, and whether a tap
// closes the window once its text is complete.
class TutorialWindowModel : public Core::UI::WindowModel {
public:
    // The tutorial window's template.
    static constexpr const char* Address = "Game/Tutorial/TutorialWindow";

    TutorialWindowModel(std::string hintId, TutorialWindowStates state, bool tapToContinue)
        : WindowModel(Address), _hintId(std::move(hintId)), _state(state), _tapToContinue(tapToContinue) {}

    const std::string& HintId() const { return _hintId; }
    TutorialWindowStates State() const { return _state; }
    bool TapToContinue() const { return _tapToContinue; }

private:
    std::string _hintId;
    TutorialWindowStates _state;
    bool _tapToContinue;
};

}  // namespace Game::Tutorial::UI
