#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Game/Quillon/FeatureUnlock/IPresentableUnlockConfig.h"

namespace Core::Items {
class ItemManager;
}
namespace Core::UI {
class WindowManager;
}
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockManager;
}

namespace Game::Quillon::FeatureUnlock {

// Presents one due feature: shows its window, and once the window has hidden records the
// unlock and, for a booster with an amount above 0, grants that many as a free transaction
// "trick_unlock". A window that never hides (the state changed) leaves the feature due.
class FeatureUnlockQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    static constexpr const char* TransactionSource = "trick_unlock";

    explicit FeatureUnlockQueueAction(std::shared_ptr<IPresentableUnlockConfig> config)
        : _config(std::move(config)) {}

    const std::shared_ptr<IPresentableUnlockConfig>& Config() const { return _config; }

    void Inject(Engine::Container::Injector& injector) override;
    std::string ToString() const override { return "FeatureUnlockQueueAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<IPresentableUnlockConfig> _config;
    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
};

}  // namespace Game::Quillon::FeatureUnlock
