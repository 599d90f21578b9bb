#pragma once

#include <memory>

#include "Game/Quillon/Goals/ICountableGoalController.h"
#include "Game/Quillon/UI/Hud/GoalProgressView.h"

namespace Core::UI {
class StateViewContainer;
}
namespace Engine::UI {
class Text;
}

namespace Game::Quillon {

// The view of a goal that counts towards a target. By default its text is what is left to do
// (below 0 once the counter passes the target); once Reached it stays Reached while it lives.
class CountableGoalProgressView : public GoalProgressView<ICountableGoalController> {
public:
    enum class GoalState { Reached = 0, NotReached = 1 };
    static const char* StateName(GoalState state) {
        return state == GoalState::Reached ? "Reached" : "NotReached";
    }

    // Held weakly: they live in the view's tree.
    void SetCountViews(const std::shared_ptr<Engine::UI::Text>& progressText,
                       const std::shared_ptr<Core::UI::StateViewContainer>& stateViewContainer);

    int CurrentProgress() const { return _currentProgress; }
    GoalState State() const { return _state; }
    // Also shows the state's name in the state container.
    void SetState(GoalState state);

    virtual void UpdateProgress();

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    virtual void UpdateProgressDisplay();
    void SetProgressText(const std::string& text);
    int Target() const;

private:
    std::weak_ptr<Engine::UI::Text> _progressText;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    GoalState _state = GoalState::NotReached;
    int _currentProgress = 0;
};

}  // namespace Game::Quillon
