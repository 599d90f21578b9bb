/*
 * Spells each speaker layout as its enumerator's name.
 */
#include "Game/Tutorial/UI/TutorialWindowStates.h"

namespace Game::Tutorial::UI {

std::string TutorialWindowStateName(TutorialWindowStates state) {
    switch (state) {
        case TutorialWindowStates::SpeakerUpLeft:
            return "SpeakerUpLeft";
        case TutorialWindowStates::SpeakerDownMiddle:
            return "SpeakerDownMiddle";
        case TutorialWindowStates::SpeakerDownLeft:
            return "SpeakerDownLeft";
        case TutorialWindowStates::WithoutSpeaker:
            return "WithoutSpeaker";
    }
    // A value outside the four enumerators, such as a cast 7, falls out of the switch and gets the
    // speakerless layout.
    return "WithoutSpeaker";
}

}  // namespace Game::Tutorial::UI
