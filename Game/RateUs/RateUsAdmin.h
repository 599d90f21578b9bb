#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {
class WindowManager;
}

namespace Game::RateUs {

class RateUsSettings;

// The rate-us cheat (admin builds only): a "Debug" list whose "Show Rate Us" opens the
// window with the source "admin". The only way the window opens in this game.
class RateUsAdmin final : public Core::Admin::ICheatProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::UI::WindowManager> windows, std::shared_ptr<RateUsSettings> settings) {
        _windows = windows;
        _settings = std::move(settings);
    }

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 2147483647; }

private:
    std::weak_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<RateUsSettings> _settings;
};

}  // namespace Game::RateUs
