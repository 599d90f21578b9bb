#pragma once

#include <memory>
#include <vector>

#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Bank/BankConfig.h"

namespace Core::Items {
class ItemManager;
}

namespace Game::Bank {

// Grants a paid shop pack: its reward as one Paid transaction with the purchase's payload,
// which the item records keep in the profile.
class BankPurchaseProcessor : public Core::Purchasing::IPurchaseProcessor,
                              public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<BankConfig> config, std::shared_ptr<Core::Items::ItemManager> items) {
        _config = std::move(config);
        _items = std::move(items);
    }

    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override;
    std::vector<Engine::Sdk::ProductDefinition> Products() const override;

private:
    std::shared_ptr<BankConfig> _config;
    std::shared_ptr<Core::Items::ItemManager> _items;
};

}  // namespace Game::Bank
