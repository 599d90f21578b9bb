#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Game::JourneyMeta {

class JourneyManager;

// The "Journey" cheats: the "CurrentLevel" label and a stepper (steps 1 and 5) that stores
// the level before the number it shows and re-enters the home screen. Bound in admin builds
// only, in the application container where the cheat panel looks (JourneyInstaller::BindCheats):
// the manager lives in the home scene, so it is the one injected or else the current scene's,
// and outside the home screen there is no list. The stepper holds the manager weakly.
class JourneyAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 10; }

private:
    std::shared_ptr<JourneyManager> Manager() const;

    std::weak_ptr<JourneyManager> _manager;
};

}  // namespace Game::JourneyMeta
