/*
 * Answers the item system's questions about lives from the lives configuration and ties the refill
 * rules to the player's profile. Injection fills the handles, the LOADED event registers the
 * rechargeables, and Dispose takes them out again. Without a configuration the lists are empty and
 * the provider still works.
 */
#include "Game/Lives/LivesProvider.h"

#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Engine/Container/Injector.h"
#include "Game/Lives/LivesConfig.h"

namespace Game::Lives {

void LivesProvider::Inject(Engine::Container::Injector& injector) {
    // The configuration first: resolving the recharge manager makes the item manager, which
    // asks this provider for its items while it is still being injected.
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _config = injector.TryGet<LivesConfig>();
    _rechargeManager = injector.TryGet<Core::Items::RechargeManager>();
}

void LivesProvider::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
                        std::shared_ptr<LivesConfig> config,
                        std::weak_ptr<Core::Items::RechargeManager> rechargeManager) {
    _profileManager = std::move(profileManager);
    _config = std::move(config);
    _rechargeManager = std::move(rechargeManager);
}

void LivesProvider::DeclareHandlers(Core::Events::HandlerTable<LivesProvider>& t) {
    // Registration waits for LOADED because Register needs the recharge profile as well as the
    // rules.
    t.On(Core::Events::ProfileEventSignal::LOADED, &LivesProvider::OnProfileLoaded, 0);
}

std::shared_ptr<Core::Items::ItemProfile> LivesProvider::Profile() {
    return _profileManager->Get<Core::Items::ItemProfile>();
}

std::shared_ptr<Core::Items::RechargeableProfile> LivesProvider::RechargeProfile() {
    return _profileManager->Get<Core::Items::RechargeableProfile>();
}

std::vector<Core::Items::RechargeableConfig> LivesProvider::Rechargeables() const {
    // Returned by value, so a caller that changes its list leaves the configuration as it was.
    return _config ? _config->Rechargeables : std::vector<Core::Items::RechargeableConfig>{};
}

std::vector<LivesProvider::ItemReference> LivesProvider::Items() const {
    return _config ? _config->Items : std::vector<ItemReference>{};
}

void LivesProvider::OnProfileLoaded() {
    // The recharge profile must exist by now, as its pointer is dereferenced for the call.
    if (auto recharge = _rechargeManager.lock()) recharge->Register(Rechargeables(), *RechargeProfile());
}

void LivesProvider::Dispose() {
    // The recharge manager may be gone first at shutdown; then there is nothing left to unregister
    // from.
    if (auto recharge = _rechargeManager.lock()) recharge->Unregister(Rechargeables());
}

}  // namespace Game::Lives
