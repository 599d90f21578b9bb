#pragma once

#include <memory>
#include <string>

namespace Engine::Animation {
struct AnimatorController;
}

namespace Game::Quillon {

// The animator descriptions of the level's small views, built in code until authored clips
// exist: each trigger enters a short state that punches the view's scale and reports its
// event when the state is left.
class LevelViewAnimators {
public:
    LevelViewAnimators() = delete;

    // Triggers "Win", "Lose", "WinX2" and "Completed", each reporting "AnimationFinished".
    static std::shared_ptr<const Engine::Animation::AnimatorController> GoalView();
    // One trigger into a state of `length` seconds that reports `eventName` when it is left,
    // or, with `reportOnEnter`, as soon as it is entered (the punch plays on).
    static std::shared_ptr<const Engine::Animation::AnimatorController> Show(const std::string& trigger,
                                                                             const std::string& eventName,
                                                                             float length, float peak,
                                                                             bool reportOnEnter = false);
    // Triggers "Warning" (a pulse) and "Normal".
    static std::shared_ptr<const Engine::Animation::AnimatorController> Timer();
};

}  // namespace Game::Quillon
