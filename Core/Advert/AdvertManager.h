#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Advert/AdvertConfig.h"
#include "Core/Advert/AdvertContext.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Advert {

class AdvertPlacement;

// The registered placements: one per config of the applied ad configuration, made by the
// factory of its placement kind. "Rewarded", "Interstitial" and the extra shelf's
// "ExtraShelfPlacement" (an ExtraShelfPlacement with its config's settings) are built in; other modules
// add their kinds before the configuration is applied. A config of an unknown kind, or
// whose id is taken, is skipped with a warning.
class AdvertManager : public Core::Interface::Advert::IAdvertManager,
                      public Engine::Container::IInjectable,
                      public Engine::Container::IDisposable {
public:
    using Factory = std::function<std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>(
        const Core::Interface::Advert::AdvertPlacementConfig&, const std::shared_ptr<const AdvertContext>&)>;

    AdvertManager();

    void Inject(Engine::Container::Injector& injector) override;
    // Ends the running watches as failures: their callbacks will not come any more.
    void Dispose() override;
    // Sets what the placements share (tests; Inject does it in the game).
    void SetContext(AdvertContext context);
    const std::shared_ptr<const AdvertContext>& Context() const { return _context; }

    void RegisterKind(const std::string& kind, Factory factory);
    // Replaces the placements with those of the configuration.
    void Apply(const AdvertConfig& config);
    // Asks for an ad for every built-in placement that has none.
    void LoadAll();
    // The ad units of the placements with the ad type of the first placement using each,
    // for the mediation's start.
    std::vector<std::pair<std::string, Core::Interface::Advert::AdvertType>> AdUnits() const {
        return _units;
    }

    bool TryGetPlacement(
        const std::string& id,
        std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>& placement) const override;

private:
    std::shared_ptr<const AdvertContext> _context;
    std::shared_ptr<AdvertConfig> _config;
    std::map<std::string, Factory> _kinds;
    std::map<std::string, std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>> _placements;
    std::vector<std::shared_ptr<AdvertPlacement>> _fullScreen;
    std::vector<std::pair<std::string, Core::Interface::Advert::AdvertType>> _units;
};

}  // namespace Core::Advert
