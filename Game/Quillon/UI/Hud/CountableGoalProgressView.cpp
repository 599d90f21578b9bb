/*
 * Keeps a countable goal's counter, text and reached state in step with its controller.
 * Initialisation subscribes to the controller's progress and then takes the first counter and
 * state itself; after that each progress event runs UpdateProgress. Both paths end in the virtual
 * UpdateProgressDisplay, which reads _currentProgress, so that field has to be refreshed first.
 */
#include "Game/Quillon/UI/Hud/CountableGoalProgressView.h"

#include <fmt/format.h>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/UI/Text.h"

namespace Game::Quillon {

void CountableGoalProgressView::SetCountViews(
    const std::shared_ptr<Engine::UI::Text>& progressText,
    const std::shared_ptr<Core::UI::StateViewContainer>& stateViewContainer) {
    _progressText = progressText;
    _stateViewContainer = stateViewContainer;
}

void CountableGoalProgressView::SetState(GoalState state) {
    _state = state;
    if (auto container = _stateViewContainer.lock(); Engine::Scene::IsAlive(container))
        container->SetState(StateName(state));
}

int CountableGoalProgressView::Target() const {
    auto controller = Controller();
    return controller ? controller->Target() : 0;
}

Engine::Tasks::Task<> CountableGoalProgressView::OnInitialize(Engine::Tasks::CancellationToken) {
    FollowProgress(
        [](GoalProgressViewBase& view) { static_cast<CountableGoalProgressView&>(view).UpdateProgress(); });
    // Taken from the model rather than the typed controller, so a goal of another kind still has
    // its icon set.
    if (const auto& model = Model()) SetIcon(model->GoalIcon());
    if (auto controller = Controller()) {
        _currentProgress = controller->Counter();
        // The one place in this class that sets NotReached; a counter of 0 with a target of 0
        // starts as Reached.
        SetState(_currentProgress >= controller->Target() ? GoalState::Reached : GoalState::NotReached);
    }
    UpdateProgressDisplay();
    return Engine::Tasks::CompletedTask();
}

void CountableGoalProgressView::UpdateProgress() {
    auto controller = Controller();
    if (!controller) return;
    _currentProgress = controller->Counter();
    if (_currentProgress >= controller->Target()) SetState(GoalState::Reached);
    UpdateProgressDisplay();
}

void CountableGoalProgressView::UpdateProgressDisplay() {
    // Target 10 and counter 3 give "7".
    SetProgressText(fmt::format("{0}", Target() - _currentProgress));
}

void CountableGoalProgressView::SetProgressText(const std::string& text) {
    if (auto label = _progressText.lock(); Engine::Scene::IsAlive(label)) label->SetText(text);
}

}  // namespace Game::Quillon
