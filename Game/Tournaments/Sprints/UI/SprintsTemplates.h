#pragma once

namespace Game::Tournaments::Sprints {

// The sprint's views, built in code in the kit's look; campaign bundles name them by these
// addresses.
class SprintsTemplates {
public:
    SprintsTemplates() = delete;

    static constexpr const char* WelcomeWindowAddress = "Sprints/WelcomeWindow";
    static constexpr const char* WelcomeTooltipAddress = "Sprints/WelcomeTooltip";
    static constexpr const char* TooltipAddress = "Sprints/Tooltip";
    static constexpr const char* RewardItemAddress = "Sprints/RewardItem";
    static constexpr const char* RaceWindowAddress = "Sprints/RaceWindow";
    static constexpr const char* InfoWindowAddress = "Sprints/InfoWindow";
    static constexpr const char* WidgetAddress = "Sprints/Widget";
    // The locked widget's hints: one level missing (or none), more than one.
    static constexpr const char* LevelHintKey = "sprints.widget.level";
    static constexpr const char* LevelsHintKey = "sprints.widget.levels";
    static constexpr const char* WelcomeTextKey = "sprints.welcome.text";
    static constexpr const char* RaceTextKey = "sprints.race.text";
    // The race's lanes: the player's in the middle of four rivals'; three chests; a badge for
    // each of the five places.
    static constexpr int Rivals = 4;
    static constexpr int Chests = 3;
    // The home loop plays on under the race; the win chime as a boat lands on the finish.
    static constexpr const char* MusicSound = "b7a10000000040000000000000000105";
    static constexpr const char* FinishSound = "b7a10000000040000000000000000102";

    static void Register();
    static void Unregister();
};

}  // namespace Game::Tournaments::Sprints
