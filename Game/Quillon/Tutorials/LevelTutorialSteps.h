#pragma once

namespace Game::Quillon {
class QuillonGameContext;
}

namespace Game::Quillon::Tutorials {

// What the tutorials of the first levels share: the screen elements they point at, the
// early-win rule they add.
class LevelTutorialSteps {
public:
    static constexpr const char* MainGoalAnchor = "level_main_goal";
    static constexpr const char* TimerAnchor = "level_timer";
    static constexpr const char* GoalsAnchor = "tutorial_goals";

    LevelTutorialSteps() = delete;

    // Adds the early-win rule unless the context holds one of that kind: the level is won as
    // soon as every goal is complete, timer or not.
    static void AddEarlyWinRule(QuillonGameContext& context);
};

}  // namespace Game::Quillon::Tutorials
