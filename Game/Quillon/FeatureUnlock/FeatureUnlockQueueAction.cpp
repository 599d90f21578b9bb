#include "Game/Quillon/FeatureUnlock/FeatureUnlockQueueAction.h"

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowModel.h"
#include "Game/Quillon/FeatureUnlock/TrickUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

void FeatureUnlockQueueAction::Inject(Engine::Container::Injector& injector) {
    // A later injection through a container without these services keeps the ones it has.
    if (auto windows = injector.TryGet<Core::UI::WindowManager>()) _windowManager = std::move(windows);
    if (auto unlocks = injector.TryGet<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>())
        _featureUnlockManager = std::move(unlocks);
    if (auto items = injector.TryGet<Core::Items::ItemManager>()) _itemManager = std::move(items);
}

// The cancellation is the queue's: a terminated action ends through its own sources, and the
// window is ended by the state change that terminates it.
Engine::Tasks::Task<> FeatureUnlockQueueAction::OnExecute(Engine::Tasks::CancellationToken) {
    auto self = std::static_pointer_cast<FeatureUnlockQueueAction>(shared_from_this());
    if (!self->_config || !self->_windowManager || !self->_featureUnlockManager) co_return;
    // The window shows at once: queued behind this running action it would never open.
    auto model = std::make_shared<FeatureUnlockWindowModel>(self->_config);
    self->_windowManager->ShowInstant(model);
    co_await model->HideCompletion();

    self->_featureUnlockManager->Unlock(self->_config->ID());
    auto trick = std::dynamic_pointer_cast<TrickUnlockConfig>(self->_config);
    if (trick && trick->Amount() > 0 && self->_itemManager) {
        auto pack = std::make_shared<Core::Items::ConsumablePack>(trick->Item(), trick->Amount());
        self->_itemManager->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Free, pack, TransactionSource));
    }
}

}  // namespace Game::Quillon::FeatureUnlock
