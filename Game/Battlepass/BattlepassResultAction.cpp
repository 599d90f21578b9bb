/*
 * Pays out a stored reward as a queued action: it copies the reward's texts to a screen model,
 * hands both to the reward manager, and stays running until the screen has hidden or the token is
 * cancelled.
 */
#include "Game/Battlepass/BattlepassResultAction.h"

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Game::Battlepass {

void BattlepassResultAction::Inject(Engine::Container::Injector& injector) {
    _rewardManager = injector.Get<Core::Rewards::RewardManager>();
}

Engine::Tasks::Task<> BattlepassResultAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Holds the action alive while the coroutine is suspended, even if the queue lets go of it.
    auto self = shared_from_this();
    if (!_reward || !_rewardManager) co_return;
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(_reward->Rewards());
    screen->Header = _reward->Header().value_or("");
    screen->Notice = _reward->Notice().value_or("");
    screen->Footer = _reward->Footer().value_or("");
    auto lifecycle = _rewardManager->Apply(_reward, screen);
    if (!lifecycle) co_return;
    auto hidden = lifecycle->HideCompletion();
    co_await Engine::Tasks::WithCancellation(hidden, token);
}

}  // namespace Game::Battlepass
