/*
 * Shows a countable goal as "current/target" text and a bar, and gives the view's anchor an id
 * derived from its goal.
 */
#include "Game/Quillon/UI/Hud/BarGoalProgressView.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Game/Quillon/Goals/GoalAnchor.h"

namespace Game::Quillon {

Engine::Tasks::Task<> BarGoalProgressView::OnInitialize(Engine::Tasks::CancellationToken token) {
    auto anchor = _anchor.lock();
    // The id is set before the base initialisation starts.
    if (const auto& model = Model(); model && Engine::Scene::IsAlive(anchor))
        if (auto goal = model->GetGoal()) anchor->SetId(GoalAnchorId(*goal));
    return CountableGoalProgressView::OnInitialize(std::move(token));
}

void BarGoalProgressView::UpdateProgressDisplay() {
    const int target = Target();
    SetProgressText(fmt::format("{0}/{1}", CurrentProgress(), target));
    // The text is already written; stopping here avoids dividing by zero.
    if (target < 1) return;
    auto bar = _progressBar.lock();
    if (!Engine::Scene::IsAlive(bar)) return;
    // 3 of 4 gives 0.75, while 5 of 4 is clamped to 1.
    const float share =
        std::clamp(static_cast<float>(CurrentProgress()) / static_cast<float>(target), 0.f, 1.f);
    bar->UpdateValue(share, false, {}, Lifetime()).Forget();
}

}  // namespace Game::Quillon
