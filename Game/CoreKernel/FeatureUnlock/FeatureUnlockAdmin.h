#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/Injector.h"

namespace Game::CoreKernel::FeatureUnlock {

class FeatureUnlockManager;

// The "FeatureUnlock" cheats: "Unlock All" and one button per locked feature, or
// "Everything is unlocked". Bound in admin builds only. The controls hold the manager
// weakly: a list kept after the manager is gone does nothing.
class FeatureUnlockAdmin final : public Core::Admin::ICheatProvider {
public:
    void Inject(Engine::Container::Injector& injector);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 10; }

private:
    std::shared_ptr<FeatureUnlockManager> _manager;
};

}  // namespace Game::CoreKernel::FeatureUnlock
