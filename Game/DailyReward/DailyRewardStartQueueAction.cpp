/*
 * Asks the manager whether the automatic window may show, opens it and waits for its hide task. A
 * missing manager, a refusal or no window ends the action at once.
 */
#include "Game/DailyReward/DailyRewardStartQueueAction.h"

#include "Core/Interface/UI/IUILifecycle.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/DailyReward/DailyRewardManager.h"

namespace Game::DailyReward {

void DailyRewardStartQueueAction::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<DailyRewardManager>();
}

Engine::Tasks::Task<> DailyRewardStartQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Keeps the action alive while the coroutine is suspended.
    auto self = shared_from_this();
    auto manager = _manager;
    if (token.IsCancellationRequested() || !manager || !manager->CanAutoShowMainWindow()) co_return;
    auto lifecycle = manager->ShowWindow(true);
    if (!lifecycle) co_return;
    co_await Engine::Tasks::WithCancellation(lifecycle->HideCompletion(), token);
}

}  // namespace Game::DailyReward
