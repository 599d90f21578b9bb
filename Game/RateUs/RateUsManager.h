/*
 * Declares the manager that lets one rate-us window be open at a time and tells whether the player
 * has rated, from the stored profile.
 */
#pragma once

#include <memory>

#include "Core/Interface/Triggers/TriggerData.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::UI {
class WindowManager;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::RateUs {

class RateUsSettings;

// Shows the rate-us window for a trigger, one at a time. Nothing calls it by itself yet: the
// configured triggers and requirements lead nowhere.
class RateUsManager final : public Engine::Container::IInjectable,
                            public std::enable_shared_from_this<RateUsManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // Must run before the other calls, with a profile manager, which IsRated uses unchecked. The
    // others may be null: no windows means nothing is shown, no settings means the default
    // address, no progression means no level is recorded.
    void Set(std::shared_ptr<Core::UI::WindowManager> windows, std::shared_ptr<RateUsSettings> settings,
             std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
             std::shared_ptr<Game::Interface::Progression::IProgressionManager> progression) {
        _windows = std::move(windows);
        _settings = std::move(settings);
        _profiles = std::move(profiles);
        _progression = std::move(progression);
    }

    bool IsRated() const;
    // Finishes when the window has hidden, or at once if one is already up. It calls
    // shared_from_this, so a shared_ptr must own the manager.
    Engine::Tasks::Task<> ShowWindowAsync(Core::Interface::Triggers::TriggerData data);
    bool Locked() const { return _locked; }

private:
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<RateUsSettings> _settings;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    // True from just before the window is requested until it has hidden or the attempt has thrown.
    bool _locked = false;
};

}  // namespace Game::RateUs
