#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/Group.h"
#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"

namespace Core::Localization {

class LocalizationManager;

// The developer cheats of the localization service (admin builds only): one button per
// locale of the catalogue's first config, "X" back to the device language and "K" to show
// the keys instead of the texts, in one row titled "!<locale>". The service is injected.
class LocalizationAdmin final : public Core::Admin::ICheatProvider,
                                public Engine::Container::IInjectable,
                                public std::enable_shared_from_this<LocalizationAdmin> {
public:
    ~LocalizationAdmin() override;
    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<LocalizationManager> manager);

    // The "!General" list (priority 0); no controls without a catalogue or its configs.
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 3; }

private:
    std::shared_ptr<LocalizationManager> _manager;
    Engine::Runtime::Signal<>::Handle _localeChanged = 0;
    // The row of the last list built; its title follows the locale.
    std::weak_ptr<Core::Admin::GroupH> _group;
};

}  // namespace Core::Localization
