#pragma once

#include <string>

namespace Game::Tutorial::UI {

// The speaker layouts of the tutorial window; the names are the states of its state container.
enum class TutorialWindowStates {
    SpeakerUpLeft = 0,
    SpeakerDownMiddle = 1,
    SpeakerDownLeft = 2,
    WithoutSpeaker = 3
};

std::string TutorialWindowStateName(TutorialWindowStates state);

}  // namespace Game::Tutorial::UI
