/*
 * Reads the shop's configuration from JSON, checks it and answers look-ups over its two lists,
 * shop packs and offer products. FromJson validates both lists together, and Find and Products
 * then walk them in the same order, packs first.
 */
#include "Game/Bank/BankConfig.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"

namespace Game::Bank {

// The template bodies live in this source file, so they can be instantiated only here, which
// FromJson does by deserializing.
template <class V>
void BankPack::Describe(V& v) {
    v("ProductId", ProductId);
    v("Price", Price);
    v("Reward", Reward, Core::Json::JsonConverterPolymorphicList());
}

template <class V>
void BankConfig::Describe(V& v) {
    v("Packs", _packs);
    v("Offers", _offers);
}

// The flag next to each pack tells whether it is a shop pack, which needs a reward, or an offer's
// product, which may have none; a null reward is refused in both. The pointers refer into the
// config's own vectors, so these must not change during the loop.
BankConfig BankConfig::FromJson(std::string_view text) {
    auto config = Core::Json::Json::Deserialize<BankConfig>(text);
    std::set<std::string> seen;
    std::vector<std::pair<const BankPack*, bool>> all;
    for (const auto& pack : config._packs) all.emplace_back(&pack, true);
    for (const auto& pack : config._offers) all.emplace_back(&pack, false);
    for (const auto& [each, shop] : all) {
        const auto& pack = *each;
        // Checked first because the later messages quote the id.
        if (pack.ProductId.empty()) throw std::invalid_argument("a pack has no product id");
        if (!seen.insert(pack.ProductId).second)
            throw std::invalid_argument("the product " + pack.ProductId + " is sold twice");
        // Written as a negation so that NaN is refused along with negative prices; 0 passes.
        if (!(pack.Price >= 0.0))
            throw std::invalid_argument("the product " + pack.ProductId + " has no price");
        // An offer's product is granted what the offer sold; its own reward is optional.
        if ((shop && pack.Reward.empty()) ||
            std::find(pack.Reward.begin(), pack.Reward.end(), nullptr) != pack.Reward.end())
            throw std::invalid_argument("the product " + pack.ProductId + " grants nothing");
    }
    return config;
}

// Returns a pointer into this config, valid while the config lives and its lists are unchanged.
// The first match suffices, as FromJson admits an id once across both lists.
const BankPack* BankConfig::Find(const std::string& productId) const {
    for (const auto* list : {&_packs, &_offers}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const BankPack& pack) { return pack.ProductId == productId; });
        if (it != list->end()) return &*it;
    }
    return nullptr;
}

std::vector<Engine::Sdk::ProductDefinition> BankConfig::Products() const {
    std::vector<Engine::Sdk::ProductDefinition> products;
    for (const auto* list : {&_packs, &_offers})
        for (const auto& pack : *list)
            products.push_back({pack.ProductId, Engine::Sdk::ProductType::Consumable});
    return products;
}

}  // namespace Game::Bank
