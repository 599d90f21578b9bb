#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Tutorial {

class TutorialManager;

// The "Tutorial" cheats: "Enabled", "Skip", "Complete All" and the "Reset" group (live
// tutorials first, then completed ones), built anew on every call. Bound in admin builds
// only, beside the manager; holds it weakly.
class TutorialCheatsProvider final : public Core::Admin::ICheatProvider,
                                     public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 1000; }

private:
    std::weak_ptr<TutorialManager> _manager;
};

}  // namespace Game::Tutorial
