#pragma once

#include <vector>

#include "Core/Purchasing/InventoryEntry.h"
#include "Engine/Sdk/StoreTypes.h"

namespace Core::Purchasing {

// Sells the store's products: stores the reward of a paid purchase in the profile (the product's reward for
// its payload). Called once per transaction id that the payment history does not hold; false when the product
// is not one it sells or its reward could not be stored (the purchase is then kept for a later start).
class IPurchaseProcessor {
public:
    virtual ~IPurchaseProcessor() = default;
    virtual bool Grant(const InventoryEntry& purchase) = 0;
    // The player's own purchase has been stored and is on disk: show what it gives. A purchase
    // finished at start is not presented here; what it stored is shown as any stored reward is.
    virtual void Present(const InventoryEntry& /*purchase*/) {}
    // The store products it sells.
    virtual std::vector<Engine::Sdk::ProductDefinition> Products() const = 0;
};

}  // namespace Core::Purchasing
