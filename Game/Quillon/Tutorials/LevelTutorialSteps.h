#pragma once

#include <memory>

namespace Game::Interface::Quillon {
class IMovingMechanic;
}

namespace Game::Quillon {
class PlayerMechanicController;
class QuillonGameContext;
}  // namespace Game::Quillon

namespace Game::Quillon::Tutorials {

// What the tutorials of the first levels share: the screen elements they point at, the
// early-win rule they add and the test for the player piece's own moves.
class LevelTutorialSteps {
public:
    static constexpr const char* MainGoalAnchor = "level_main_goal";
    static constexpr const char* TimerAnchor = "level_timer";
    static constexpr const char* GoalsAnchor = "tutorial_goals";

    LevelTutorialSteps() = delete;

    // Adds the early-win rule unless the context holds one of that kind: the level is won as
    // soon as every goal is complete, timer or not.
    static void AddEarlyWinRule(QuillonGameContext& context);
    // Whether the mechanic is the piece the player steers.
    static bool IsPlayerPiece(const PlayerMechanicController& player,
                              const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& mechanic);
};

}  // namespace Game::Quillon::Tutorials
