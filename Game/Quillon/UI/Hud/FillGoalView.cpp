/*
 * Shows the filled share as text, bar and state, all driven from UpdateProgress. Initialisation
 * subscribes to the controller, places the win pointer at the target once and then runs the first
 * update. The state container itself remembers the last state, and UpdateState compares against it
 * to tell a real change from a repeat.
 */
#include "Game/Quillon/UI/Hud/FillGoalView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/UI/Text.h"

namespace Game::Quillon {

void FillGoalView::SetFillViews(const Views& views) {
    _progressText = views.progressText;
    _progressBar = views.progressBar;
    _progressBarWinPointer = views.progressBarWinPointer;
    _stateViewContainer = views.stateViewContainer;
}

int FillGoalView::WholePercent(float fraction) {
    // The rounding absorbs float error before the cut: 0.29f times 100 is about 28.9999992, which
    // would be cut to 28, but rounds to 29.000 and shows 29.
    const double percent = static_cast<double>(fraction) * 100.0;
    // nearbyint rounds half to even under the default rounding mode.
    const double rounded = std::nearbyint(percent * 1000.0) / 1000.0;
    return static_cast<int>(std::trunc(rounded));
}

Engine::Tasks::Task<> FillGoalView::OnInitialize(Engine::Tasks::CancellationToken) {
    FollowProgress([](GoalProgressViewBase& view) { static_cast<FillGoalView&>(view).UpdateProgress(); });
    if (auto controller = Controller()) {
        SetIcon(controller->GoalIcon());
        _currentProgress = controller->Counter();
        if (auto pointer = _progressBarWinPointer.lock(); Engine::Scene::IsAlive(pointer))
            pointer->UpdateValue(controller->Target());
    }
    UpdateProgress();
    return Engine::Tasks::CompletedTask();
}

void FillGoalView::UpdateProgress() {
    auto controller = Controller();
    if (!controller) return;
    _currentProgress = std::clamp(controller->Counter(), 0.f, 1.f);
    if (auto text = _progressText.lock(); Engine::Scene::IsAlive(text))
        text->SetText(fmt::format("{0}%", WholePercent(_currentProgress)));
    const float target = controller->Target();
    // With no target the percentage is still refreshed, while the bar and the state keep what they
    // had.
    if (target == 0.f) return;
    if (auto bar = _progressBar.lock(); Engine::Scene::IsAlive(bar))
        bar->UpdateValue(_currentProgress, false, {}, Lifetime()).Forget();
    // Compares the unrounded share: 0.799999 shows as 80% but is still NotReached for a target of
    // 0.8.
    UpdateState(_currentProgress >= target ? GoalState::Reached : GoalState::NotReached);
}

void FillGoalView::UpdateState(GoalState state) {
    auto container = _stateViewContainer.lock();
    // Leaving on an unchanged state keeps Win from starting again on every progress event above
    // the target.
    if (!Engine::Scene::IsAlive(container) || container->State() == StateName(state)) return;
    container->SetState(StateName(state));
    if (state == GoalState::Reached) PlayAnimation(GoalAnimationState::Win, {}).Forget();
}

}  // namespace Game::Quillon
