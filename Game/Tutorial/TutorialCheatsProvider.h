#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Tutorial {

class TutorialManager;

// The "Tutorial" cheats: "Enabled", "Skip", "Complete All" and the "Reset" group (live
// tutorials first, then completed ones), built anew on every call. Bound in admin builds
// only, in the application container (TutorialInstaller::BindCheats): the manager lives in
// the level scene, so it is the one injected or else the current scene's. Without a manager
// the list still shows the switch (it holds for the next level), and the group is empty.
// Holds the manager weakly.
class TutorialCheatsProvider final : public Core::Admin::ICheatProvider,
                                     public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 1000; }

private:
    std::shared_ptr<TutorialManager> Manager() const;

    std::weak_ptr<TutorialManager> _manager;
};

}  // namespace Game::Tutorial
