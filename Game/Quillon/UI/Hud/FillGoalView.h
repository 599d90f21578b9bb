#pragma once

#include <memory>
#include <string>

#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/UI/Hud/GoalProgressView.h"

namespace Core::UI {
class ProgressBar;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::UI {
class Text;
}

namespace Game::Quillon {

// The fill goal's view: the cleaned share as a whole percentage and a bar, a marker at the
// target and the states "Reached" and "NotReached"; the Win animation plays each time the
// fill climbs back over the target.
class FillGoalView : public GoalProgressView<FillGoalController> {
public:
    enum class GoalState { Reached = 0, NotReached = 1 };
    static const char* StateName(GoalState state) {
        return state == GoalState::Reached ? "Reached" : "NotReached";
    }

    struct Views {
        std::shared_ptr<Engine::UI::Text> progressText;
        std::shared_ptr<Core::UI::ProgressBar> progressBar;
        std::shared_ptr<Core::UI::ProgressBar> progressBarWinPointer;
        std::shared_ptr<Core::UI::StateViewContainer> stateViewContainer;
    };
    // Held weakly: they live in the view's tree.
    void SetFillViews(const Views& views);

    float CurrentProgress() const { return _currentProgress; }

    // "{0}%" of the fill times 100 rounded to 3 decimals (half to even) and cut toward zero:
    // 0.4999 shows 49, 0.499999 shows 50.
    static int WholePercent(float fraction);

    void UpdateProgress();

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    void UpdateState(GoalState state);

    std::weak_ptr<Engine::UI::Text> _progressText;
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
    std::weak_ptr<Core::UI::ProgressBar> _progressBarWinPointer;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    float _currentProgress = 0.f;
};

}  // namespace Game::Quillon
