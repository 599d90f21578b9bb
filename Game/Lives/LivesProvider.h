/*
 * Declares the provider that gives the item system its access to lives, with one configured list
 * behind the item, consumable and unlimited queries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class RechargeManager;
}

namespace Game::Lives {

class LivesConfig;

// Serves the lives item, held and unlimited, in the shared item profile, and registers its
// refill rule when the profile loads.
class LivesProvider final : public Core::Items::AbstractItemProvider,
                            public Engine::Container::IInjectable,
                            public Engine::Container::IDisposable,
                            public Core::Events::HandlesEvents<LivesProvider> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // Without the last argument the weak handle is empty, so loading a profile and disposing both
    // skip the recharge manager.
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
             std::shared_ptr<LivesConfig> config,
             std::weak_ptr<Core::Items::RechargeManager> rechargeManager = {});

    std::shared_ptr<Core::Items::ItemProfile> Profile() override;
    std::shared_ptr<Core::Items::RechargeableProfile> RechargeProfile() override;
    std::vector<Core::Items::RechargeableConfig> Rechargeables() const override;
    std::vector<ItemReference> Items() const override;
    // Consumable and Unlimited both repeat Items, so an item added to the configuration can at
    // once be spent and be held without limit.
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::vector<ItemReference> Unlimited() const override { return Items(); }
    std::string Name() const override { return "LivesProvider"; }

    void OnProfileLoaded();
    void Dispose() override;
    static void DeclareHandlers(Core::Events::HandlerTable<LivesProvider>& t);

private:
    // Both profile getters use it without a null check, so Inject or Set has to run before them.
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    // May be null, as injection only tries to get it.
    std::shared_ptr<LivesConfig> _config;
    // Weak: the recharge manager's rechargeables reach the item manager, which holds this.
    std::weak_ptr<Core::Items::RechargeManager> _rechargeManager;
};

}  // namespace Game::Lives
