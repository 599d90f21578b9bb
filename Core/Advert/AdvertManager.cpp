/*
 * Turns an ad configuration into placements that are found by id, using one factory for each
 * placement kind. Factories have to be in place before Apply runs, because an entry whose kind is
 * not in the map is skipped. The factories built in here also put what they make into a second
 * list, which LoadAll and Dispose walk; a placement from a factory added through RegisterKind is
 * found by id but is not entered in that list by the manager. The placements made by one Apply are
 * handed the same context pointer, so the context is set first.
 */
#include "Core/Advert/AdvertManager.h"

#include <algorithm>
#include <utility>

#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Advert/AdvertPlacement.h"
#include "Core/Advert/BattlepassPlacement.h"
#include "Core/Advert/ExtraShelfPlacement.h"
#include "Core/Analytics/QAN.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Automation/AutomationParameters.h"
#include "Core/Interface/Automation/IAutomationEnvironment.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Sdk/AdMediation.h"

namespace Core::Advert {

using Core::Interface::Advert::AdvertPlacementConfig;
using Core::Interface::Advert::IAdvertPlacement;

// Starts with a default context, so the pointer handed to the factories is not null even when
// Apply runs before SetContext. The factories capture this and are stored in the manager's own
// map.
AdvertManager::AdvertManager() : _context(std::make_shared<AdvertContext>()) {
    auto fullScreen =
        [this](const AdvertPlacementConfig& config,
               const std::shared_ptr<const AdvertContext>& context) -> std::shared_ptr<IAdvertPlacement> {
        auto placement = std::make_shared<AdvertPlacement>(config, context);
        _fullScreen.push_back(placement);
        return placement;
    };
    _kinds["Rewarded"] = fullScreen;
    _kinds["Interstitial"] = fullScreen;
    // The extra shelf's config kind yields its own placement, loaded and ended as the others are.
    _kinds[Core::Interface::Advert::ExtraShelfPlacementConfig::Kind] =
        [this](const AdvertPlacementConfig& config,
               const std::shared_ptr<const AdvertContext>& context) -> std::shared_ptr<IAdvertPlacement> {
        using Core::Interface::Advert::ExtraShelfPlacementConfig;
        ExtraShelfPlacementConfig shelf;
        // The cast succeeds only when the entry really is of the extra shelf's config type; its
        // own settings are then copied along with the plain fields.
        if (const auto* own = dynamic_cast<const ExtraShelfPlacementConfig*>(&config)) {
            shelf = *own;
        } else {
            // An untagged entry of this kind: the plain fields, default settings.
            static_cast<AdvertPlacementConfig&>(shelf) = config;
        }
        auto placement = std::make_shared<ExtraShelfPlacement>(shelf, context);
        _fullScreen.push_back(placement);
        return placement;
    };
    // The season pass's kind: a rewarded placement whatever the entry's ad type.
    _kinds[Core::Interface::Advert::BattlepassPlacementConfig::Kind] =
        [this](const AdvertPlacementConfig& config,
               const std::shared_ptr<const AdvertContext>& context) -> std::shared_ptr<IAdvertPlacement> {
        Core::Interface::Advert::BattlepassPlacementConfig pass;
        static_cast<AdvertPlacementConfig&>(pass) = config;
        pass.PlacementType = Core::Interface::Advert::BattlepassPlacementConfig::Kind;
        pass.AdvertType = Core::Interface::Advert::AdvertType::Rewarded;
        auto placement = std::make_shared<BattlepassPlacement>(pass, context);
        _fullScreen.push_back(placement);
        return placement;
    };
}

void AdvertManager::Inject(Engine::Container::Injector& injector) {
    AdvertContext context;
    context.Mediation = injector.Get<Engine::Sdk::AdMediation>();
    context.Journal = injector.Get<AdvertJournalKeeper>();
    context.Dispatcher = injector.Get<Core::Events::EventDispatcher>();
    // The checker, the analytics and the automation environment are optional, and the code that
    // uses them tests for null first.
    context.Checker = injector.TryGet<Core::Requirements::RequirementChecker>();
    context.Analytics = injector.TryGet<Core::Analytics::QAN>();
    if (auto automation = injector.TryGet<Core::Interface::Automation::IAutomationEnvironment>())
        context.Disabled =
            automation->GetBool(Core::Interface::Automation::AutomationParameters::NO_ADS, false);
    // Goes before Apply, because each built-in placement stores the context pointer it is given
    // when it is made.
    SetContext(std::move(context));
    if (auto config = injector.TryGet<AdvertConfig>()) Apply(*config);
}

void AdvertManager::Dispose() {
    // A copy: a watch that ends here may reach back into the manager.
    const auto placements = _fullScreen;
    // Abort does nothing for a placement with no watch running, so the whole list can be walked.
    for (const auto& placement : placements) placement->Abort();
}

void AdvertManager::SetContext(AdvertContext context) {
    // Makes a new object instead of changing the old one: built-in placements already made keep
    // the context they were built with until Apply replaces them.
    _context = std::make_shared<const AdvertContext>(std::move(context));
}

void AdvertManager::RegisterKind(const std::string& kind, Factory factory) {
    _kinds[kind] = std::move(factory);
}

void AdvertManager::Apply(const AdvertConfig& config) {
    // Starts from nothing, so a second Apply drops the ids and units that the new configuration
    // lacks. A placement that somebody still holds lives on through its shared pointer.
    _placements.clear();
    _fullScreen.clear();
    _units.clear();
    for (const auto& entry : config.Placements) {
        if (!entry) continue;
        const AdvertPlacementConfig& placement = *entry;
        auto kind = _kinds.find(placement.PlacementType);
        if (kind == _kinds.end()) {
            Engine::Log::Warning("[Advert] No placement kind '" + placement.PlacementType + "' for " +
                                 placement.ID);
            continue;
        }
        // Checked before the factory runs, since a built-in factory adds its placement to
        // _fullScreen at once and a rejected entry would then still be loaded. Of two entries with
        // the same id, the first one made wins.
        if (placement.ID.empty() || _placements.contains(placement.ID)) {
            Engine::Log::Warning("[Advert] Placement id '" + placement.ID + "' is empty or taken");
            continue;
        }
        auto made = kind->second(placement, _context);
        if (!made) continue;
        _placements.emplace(placement.ID, std::move(made));
        // Each unit is listed once: entries using the units rv, inter and rv give two pairs, and
        // the ad type of the third entry is not looked at.
        const bool known = std::any_of(_units.begin(), _units.end(),
                                       [&](const auto& unit) { return unit.first == placement.AdUnit; });
        if (!placement.AdUnit.empty() && !known) _units.emplace_back(placement.AdUnit, placement.AdvertType);
    }
}

void AdvertManager::LoadAll() {
    for (const auto& placement : _fullScreen) placement->Load();
}

bool AdvertManager::TryGetPlacement(const std::string& id,
                                    std::shared_ptr<IAdvertPlacement>& placement) const {
    // For an unknown id the caller's pointer is left as it was.
    auto found = _placements.find(id);
    if (found == _placements.end()) return false;
    placement = found->second;
    return true;
}

}  // namespace Core::Advert
