/*
 * Runs two queued coroutine steps against a weakly held manager: one updates the quests and may
 * then show the main window, the other only updates. Both end quietly when the manager is gone or
 * already cancelled.
 */
#include "Game/DailyQuest/DailyQuestQueueActions.h"

#include "Core/Interface/UI/IUILifecycle.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"

namespace Game::DailyQuest {

Engine::Tasks::Task<> DailyQuestStartQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Held in the coroutine frame, this reference keeps the action alive across the awaits, as the
    // locked manager below keeps the manager alive.
    auto self = shared_from_this();
    auto manager = _manager.lock();
    if (!manager || manager->CancellationToken().IsCancellationRequested()) co_return;
    co_await manager->TryUpdateQuests();
    // Checked after the await, since cancellation or the right to show the window may have changed
    // while the update ran.
    if (token.IsCancellationRequested() || !manager->CanAutoShowMainWindow()) co_return;
    auto lifecycle = manager->ShowWindow(true);
    if (!lifecycle) co_return;
    // The action lasts as long as the window is up, unless the token is cancelled first.
    co_await Engine::Tasks::WithCancellation(lifecycle->HideCompletion(), token);
}

Engine::Tasks::Task<> DailyQuestUpdateQueueAction::OnExecute(Engine::Tasks::CancellationToken) {
    auto self = shared_from_this();
    auto manager = _manager.lock();
    if (!manager || manager->CancellationToken().IsCancellationRequested()) co_return;
    co_await manager->TryUpdateQuests();
}

}  // namespace Game::DailyQuest
