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

// The shop's packs in display order ("Bank/BankConfig"), and the store's catalogue of the
// products that offers sell (the store sells them and the shop grants what the offer sold, else
// their own reward; its window does not show them).
class BankConfig {
public:
    static constexpr const char* Address = "Bank/BankConfig";

    BankConfig() = default;
    explicit BankConfig(std::vector<BankPack> packs, std::vector<BankPack> offers = {})
        : _packs(std::move(packs)), _offers(std::move(offers)) {}

    // {"Packs": [{"ProductId": ..., "Price": ..., "Reward": [pack with "__type", ...]}],
    //  "Offers": [the same, "Reward" optional]} ("Offers" may be left out). Throws for a pack
    // without a product id, a shop pack without a reward, a product id repeated in either list
    // or a negative price.
    static BankConfig FromJson(std::string_view text);

    const std::vector<BankPack>& Packs() const { return _packs; }
    const std::vector<BankPack>& Offers() const { return _offers; }
    // A shop pack or an offer's product; null when neither sells the product.
    const BankPack* Find(const std::string& productId) const;
    std::vector<Engine::Sdk::ProductDefinition> Products() const;

    template <class V>
    void Describe(V& v);

private:
    std::vector<BankPack> _packs;
    std::vector<BankPack> _offers;
};

}  // namespace Game::Bank
