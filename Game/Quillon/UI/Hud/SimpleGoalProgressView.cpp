/*
 * Names the view's anchor after its goal, then hands over to the countable view's own
 * initialization.
 */
#include "Game/Quillon/UI/Hud/SimpleGoalProgressView.h"

#include "Core/UI/Layout/Anchor.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Goals/GoalAnchor.h"

namespace Game::Quillon {

std::string SimpleGoalProgressView::AnchorId(const GoalData& goal) {
    return GoalAnchorId(goal);
}

Engine::Tasks::Task<> SimpleGoalProgressView::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Without a model, a goal or a live anchor the id is left as it was, and the base
    // initialization still runs.
    auto anchor = _anchor.lock();
    if (const auto& model = Model(); model && Engine::Scene::IsAlive(anchor))
        if (auto goal = model->GetGoal()) anchor->SetId(AnchorId(*goal));
    return CountableGoalProgressView::OnInitialize(std::move(token));
}

}  // namespace Game::Quillon
