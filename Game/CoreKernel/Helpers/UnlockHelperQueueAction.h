#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Game/CoreKernel/Helpers/HelperConfig.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::UI {
class WindowManager;
}
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockManager;
}

namespace Game::CoreKernel::Helpers {

// Presents one helper's unlock: shows its unlock window (which stores the unlock and grants
// the supply as it starts hiding) and, once the window has hidden, sends
// "HelperEvent.UNLOCK". A window that never hides (the state changed) leaves the helper due.
class UnlockHelperQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit UnlockHelperQueueAction(std::shared_ptr<HelperConfig> config) : _config(std::move(config)) {}

    const std::shared_ptr<HelperConfig>& Config() const { return _config; }

    void Inject(Engine::Container::Injector& injector) override;
    std::string ToString() const override { return "UnlockHelperQueueAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<HelperConfig> _config;
    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
};

}  // namespace Game::CoreKernel::Helpers
