/*
 * Builds the default screen for a stored reward and, when the action runs, hands both to the
 * manager and waits.
 */
#include "Core/Rewards/RewardsQueueAction.h"

#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::Rewards {

std::shared_ptr<RewardScreenModel> RewardsQueueAction::ScreenOf(const RewardModel& model) {
    auto screen = std::make_shared<RewardScreenModel>(model.Rewards());
    screen->Header = model.Header().value_or(DefaultHeader);
    screen->Notice = model.Notice().value_or("");
    screen->Footer = model.Footer().value_or(DefaultFooter);
    return screen;
}

Engine::Tasks::Task<> RewardsQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Keeps the action and its model alive during the wait. A manager already gone ends the action
    // at once.
    auto self = shared_from_this();
    auto manager = _manager.lock();
    if (!manager) co_return;
    co_await Engine::Tasks::WithCancellation(manager->ApplyAsync(_model, ScreenOf(*_model)), token);
}

}  // namespace Core::Rewards
