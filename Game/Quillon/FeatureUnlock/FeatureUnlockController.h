#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockManager;
class FeatureUnlockSettings;
}  // namespace Game::CoreKernel::FeatureUnlock

namespace Game::Quillon::FeatureUnlock {

// One per level scene: while the level is prepared, queues one presentation per due feature
// that has a presentable config, in settings order. A due feature without one is left alone.
// Holds no state between levels: the unlock profile keeps a feature from showing twice.
class FeatureUnlockController final : public Engine::Container::IInjectable,
                                      public Core::Events::HandlesEvents<FeatureUnlockController> {
public:
    static constexpr const char* QueuePriority = "WindowRuntimeDisplay";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<FeatureUnlockController>& table);

    void OnGameStart();

private:
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings> _settings;
    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> _actionQueue;
};

}  // namespace Game::Quillon::FeatureUnlock
