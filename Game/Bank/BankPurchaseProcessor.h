#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Bank/BankConfig.h"

namespace Core::Items {
class ItemManager;
}
namespace Core::Rewards {
class Reward;
}

namespace Game::Bank {

// Grants a paid shop pack: its reward (type Paid, the purchase's payload) applied as one
// transaction, which the item records keep in the profile.
class BankPurchaseProcessor : public Core::Purchasing::IPurchaseProcessor,
                              public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<BankConfig> config, std::shared_ptr<Core::Items::ItemManager> items) {
        _config = std::move(config);
        _items = std::move(items);
    }

    // The pack's reward as a granted copy: type Paid, the purchase's payload.
    static std::shared_ptr<Core::Rewards::Reward> RewardOf(const BankPack& pack, const std::string& payload);

    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override;
    std::vector<Engine::Sdk::ProductDefinition> Products() const override;

private:
    std::shared_ptr<BankConfig> _config;
    std::shared_ptr<Core::Items::ItemManager> _items;
};

}  // namespace Game::Bank
