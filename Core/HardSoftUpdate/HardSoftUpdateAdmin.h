#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {
class WindowManager;
}

namespace Core::HardSoftUpdate {

class HardSoftUpdateManager;

// The update prompt's cheats (admin builds only): one "HardSoft" list that shows the hard
// or the soft window, runs the update reward and clears the stored prompt version. The
// controls hold the services weakly.
class HardSoftUpdateAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<HardSoftUpdateManager> manager,
             std::shared_ptr<Core::UI::WindowManager> windows) {
        _manager = manager;
        _windows = windows;
    }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 2000; }

private:
    std::weak_ptr<HardSoftUpdateManager> _manager;
    std::weak_ptr<Core::UI::WindowManager> _windows;
};

}  // namespace Core::HardSoftUpdate
