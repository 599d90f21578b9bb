/*
 * Supplies items and refill rules from the configurations, and profiles from the profile manager.
 * Inject or Set must run first, since the profile getters use the manager directly. When the
 * profile loads, the rules go to the recharge manager together with the recharge profile, and
 * Dispose withdraws them again.
 */
#include "Core/Items/ItemProvider.h"

#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/RechargeManager.h"
#include "Engine/Container/Injector.h"

namespace Core::Items {

void ItemProvider::Inject(Engine::Container::Injector& injector) {
    // The configurations first: resolving the recharge manager makes the item manager,
    // which asks this provider for its items while it is still being injected.
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _configs = injector.GetAll<ItemConfig>();
    // Only a weak pointer is kept, so something else must own the recharge manager; once it is
    // gone, lock gives null and the handlers below do nothing.
    _rechargeManager = injector.TryGet<RechargeManager>();
}

void ItemProvider::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
                       std::vector<std::shared_ptr<ItemConfig>> configs,
                       std::weak_ptr<RechargeManager> rechargeManager) {
    _profileManager = std::move(profileManager);
    _configs = std::move(configs);
    _rechargeManager = std::move(rechargeManager);
}

void ItemProvider::DeclareHandlers(Core::Events::HandlerTable<ItemProvider>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &ItemProvider::OnProfileLoaded, 0);
}

std::shared_ptr<ItemProfile> ItemProvider::Profile() {
    // Asks the manager on each call and caches nothing, so the answer follows the profile the
    // manager holds at that moment.
    return _profileManager->Get<ItemProfile>();
}

std::shared_ptr<RechargeableProfile> ItemProvider::RechargeProfile() {
    return _profileManager->Get<RechargeableProfile>();
}

std::vector<ItemProvider::ItemReference> ItemProvider::Items() const {
    std::vector<ItemReference> items;
    // Null configurations are skipped and duplicates are kept: lists of three and two items give
    // five entries, even if one item is in both.
    for (const auto& config : _configs)
        if (config) items.insert(items.end(), config->Items.begin(), config->Items.end());
    return items;
}

std::vector<RechargeableConfig> ItemProvider::Rechargeables() const {
    std::vector<RechargeableConfig> rules;
    for (const auto& config : _configs)
        if (config) rules.insert(rules.end(), config->Rechargeables.begin(), config->Rechargeables.end());
    return rules;
}

void ItemProvider::OnProfileLoaded() {
    if (auto recharge = _rechargeManager.lock()) recharge->Register(Rechargeables(), *RechargeProfile());
}

void ItemProvider::Dispose() {
    // The rules are rebuilt from the configurations, so these must be the same as at registration
    // for the same rules to be withdrawn.
    if (auto recharge = _rechargeManager.lock()) recharge->Unregister(Rechargeables());
}

}  // namespace Core::Items
