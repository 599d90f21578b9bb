#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ItemConfig.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Items {

class RechargeManager;

// The default provider: the items of every bound ItemConfig, in configuration order, all
// consumable, kept in the profile's own ItemProfile. Registers the configurations' refill
// rules when the profile loads and unregisters them when disposed.
class ItemProvider final : public AbstractItemProvider,
                           public Engine::Container::IInjectable,
                           public Engine::Container::IDisposable,
                           public Core::Events::HandlesEvents<ItemProvider> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // For a provider made outside a container.
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
             std::vector<std::shared_ptr<ItemConfig>> configs,
             std::weak_ptr<RechargeManager> rechargeManager = {});

    std::shared_ptr<ItemProfile> Profile() override;
    std::shared_ptr<RechargeableProfile> RechargeProfile() override;
    std::vector<RechargeableConfig> Rechargeables() const override;
    std::vector<ItemReference> Items() const override;
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::string Name() const override { return "ItemProvider"; }

    void OnProfileLoaded();
    void Dispose() override;
    static void DeclareHandlers(Core::Events::HandlerTable<ItemProvider>& t);

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::vector<std::shared_ptr<ItemConfig>> _configs;
    // Weak: the recharge manager's rechargeables reach the item manager, which holds this.
    std::weak_ptr<RechargeManager> _rechargeManager;
};

}  // namespace Core::Items
