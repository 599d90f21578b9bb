/*
 * Turns the features that are due at level preparation into queued window presentations. Injection
 * supplies the manager, the settings and the queue; the START_GAME_PREPARE handler then walks the
 * configs and enqueues an action for those that pass its checks. Showing the window and recording
 * the unlock are left to the action.
 */
#include "Game/Quillon/FeatureUnlock/FeatureUnlockController.h"

#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockQueueAction.h"
#include "Game/Quillon/FeatureUnlock/IPresentableUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

void FeatureUnlockController::Inject(Engine::Container::Injector& injector) {
    _featureUnlockManager = injector.Get<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    _settings = injector.Get<Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings>();
    _actionQueue = injector.Get<Core::Interface::ActionQueue::IActionQueue>();
}

void FeatureUnlockController::DeclareHandlers(Core::Events::HandlerTable<FeatureUnlockController>& table) {
    table.On(Game::Quillon::CoreGameplayEvent::START_GAME_PREPARE, &FeatureUnlockController::OnGameStart, 0);
}

void FeatureUnlockController::OnGameStart() {
    // A copy: enqueueing may run code that changes the settings' list.
    const auto configs = _settings->ConfigList();
    for (const auto& config : configs) {
        if (!config) continue;
        const std::string id = config->ID();
        // Enqueueing does not unlock anything, so a feature stays due until its action has run to
        // the end.
        if (!_featureUnlockManager->ShouldBeUnlocked(id)) continue;
        auto presentable = _featureUnlockManager->GetUnlockConfig<IPresentableUnlockConfig>(id);
        // Null for a config that is not an IPresentableUnlockConfig, such as a generic one.
        if (!presentable) continue;
        _actionQueue->Enqueue(QueuePriority, std::make_shared<FeatureUnlockQueueAction>(presentable));
    }
}

}  // namespace Game::Quillon::FeatureUnlock
