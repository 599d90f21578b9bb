#include "Game/Bank/BankPurchaseProcessor.h"

#include <fmt/format.h>

#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Game::Bank {

void BankPurchaseProcessor::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<BankConfig>(), injector.Get<Core::Items::ItemManager>());
}

std::shared_ptr<Core::Rewards::Reward> BankPurchaseProcessor::RewardOf(const BankPack& pack,
                                                                       const std::string& payload) {
    std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
    for (const auto& item : pack.Reward) items.push_back(std::make_shared<Core::Rewards::RewardItem>(item));
    // The items are cloned with their packs: the configured pack stays as it is.
    auto reward = Core::Rewards::Reward(items).Clone();
    reward->SetType(Core::Interface::Items::TransactionType::Paid);
    reward->SetPayload(payload);
    return reward;
}

bool BankPurchaseProcessor::Grant(const Core::Purchasing::InventoryEntry& purchase) {
    const BankPack* pack = _config ? _config->Find(purchase.ProductId) : nullptr;
    if (!pack) return false;
    auto reward = RewardOf(*pack, purchase.Payload);
    auto transaction = std::make_shared<Core::Items::Transaction>(
        reward->Payload(), reward->Type(), reward->Packs(),
        fmt::format("bank:{}", purchase.Source.empty() ? std::string("restore") : purchase.Source));
    if (_items->Apply(transaction)) return true;
    Engine::Log::Error(fmt::format("[Bank] The reward of {} could not be applied", purchase.ProductId));
    return false;
}

std::vector<Engine::Sdk::ProductDefinition> BankPurchaseProcessor::Products() const {
    return _config ? _config->Products() : std::vector<Engine::Sdk::ProductDefinition>{};
}

}  // namespace Game::Bank
