/*
 * Applies a stored reward through the reward manager, then waits until the reward screen, if one
 * was opened, has hidden.
 */
#include "Game/Winstreak/WinstreakResultQueueAction.h"

#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/Rewards/RewardsQueueAction.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Game::Winstreak {

void WinstreakResultQueueAction::Inject(Engine::Container::Injector& injector) {
    // A manager set earlier stays in place when the container has none.
    if (auto rewards = injector.TryGet<Core::Rewards::RewardManager>()) _rewards = std::move(rewards);
}

Engine::Tasks::Task<> WinstreakResultQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Keeps the action alive while the coroutine is suspended.
    auto self = shared_from_this();
    if (!_rewards || !_rewardModel) co_return;
    auto screen = Core::Rewards::RewardsQueueAction::ScreenOf(*_rewardModel);
    auto lifecycle = _rewards->Apply(_rewardModel, screen);
    // Cancelling ends only this wait; Apply has already run.
    if (lifecycle) co_await Engine::Tasks::WithCancellation(lifecycle->HideCompletion(), token);
}

}  // namespace Game::Winstreak
