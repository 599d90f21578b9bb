#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Progression {

class ProgressionManager;

// The "Progression" cheats: the "LevelGlobalID" label, the "Propagate Wins" switch and a
// stepper (steps 1 and 5) that jumps to the level number it shows. Bound in admin builds
// only. The controls hold the manager weakly: a list kept after the manager is gone does
// nothing.
class ProgressionAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 3; }

private:
    std::shared_ptr<ProgressionManager> _manager;
};

}  // namespace Game::Progression
