#include "Game/Bank/BankPurchaseProcessor.h"

#include <fmt/format.h>

#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Game::Bank {

void BankPurchaseProcessor::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<BankConfig>(), injector.Get<Core::Items::ItemManager>());
}

bool BankPurchaseProcessor::Grant(const Core::Purchasing::InventoryEntry& purchase) {
    const BankPack* pack = _config ? _config->Find(purchase.ProductId) : nullptr;
    if (!pack) return false;
    Core::Items::Transaction::Packs reward;
    for (const auto& item : pack->Reward) reward.push_back(item->Clone());
    auto transaction = std::make_shared<Core::Items::Transaction>(
        purchase.Payload, Core::Interface::Items::TransactionType::Paid, reward,
        fmt::format("bank:{}", purchase.Source.empty() ? std::string("restore") : purchase.Source));
    if (_items->Apply(transaction)) return true;
    Engine::Log::Error(fmt::format("[Bank] The reward of {} could not be applied", purchase.ProductId));
    return false;
}

std::vector<Engine::Sdk::ProductDefinition> BankPurchaseProcessor::Products() const {
    return _config ? _config->Products() : std::vector<Engine::Sdk::ProductDefinition>{};
}

}  // namespace Game::Bank
