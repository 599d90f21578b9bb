#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/Injector.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Items {
class ItemManager;
}
namespace Core::UI {
class WindowManager;
}
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockManager;
}
namespace Game::CoreKernel::Helpers::Consumes {
class IItemConsumer;
}

namespace Game::CoreKernel::Helpers {

class HelpersManager;

// The "Helpers" cheats (clear every unlock and held helper, unlock one, apply one through the
// bound item consumer) and the "UI" cheats (show a helper's buy or unlock window). Bound in
// admin builds only. Showing the unlock window unlocks the helper as it closes.
class HelpersAdmin final : public Core::Admin::ICheatProvider {
public:
    static constexpr const char* Source = "admin";

    void Inject(Engine::Container::Injector& injector);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 10; }

private:
    std::shared_ptr<HelpersManager> _helpers;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _unlocks;
    std::shared_ptr<Core::Items::ItemManager> _items;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Consumes::IItemConsumer> _consumer;
};

}  // namespace Game::CoreKernel::Helpers
