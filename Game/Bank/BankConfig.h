#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Engine/Sdk/StoreTypes.h"

namespace Game::Bank {

// One currency pack of the shop: the store product, its sandbox price (the desktop store
// stand-in sells at it; a real store gives its own) and what it grants.
struct BankPack {
    std::string ProductId;
    double Price = 0.0;
    std::vector<Core::Interface::Items::PackPtr> Reward;

    template <class V>
    void Describe(V& v);
};

// The shop's packs in display order ("Bank/BankConfig").
class BankConfig {
public:
    static constexpr const char* Address = "Bank/BankConfig";

    BankConfig() = default;
    explicit BankConfig(std::vector<BankPack> packs) : _packs(std::move(packs)) {}

    // {"Packs": [{"ProductId": ..., "Price": ..., "Reward": [pack with "__type", ...]}]}.
    // Throws for a pack without a product id or reward, a repeated product id or a
    // negative price.
    static BankConfig FromJson(std::string_view text);

    const std::vector<BankPack>& Packs() const { return _packs; }
    // Null when the shop does not sell the product.
    const BankPack* Find(const std::string& productId) const;
    std::vector<Engine::Sdk::ProductDefinition> Products() const;

    template <class V>
    void Describe(V& v);

private:
    std::vector<BankPack> _packs;
};

}  // namespace Game::Bank
