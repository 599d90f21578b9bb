#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Bank/BankConfig.h"

namespace Core::Rewards {
class Reward;
class RewardManager;
class RewardModel;
class RewardScreenModel;
}  // namespace Core::Rewards
namespace Engine::Container {
class Container;
}

namespace Game::Bank {

// Grants a paid purchase through the reward manager: what it bought (the reward stored with it
// by an offer, else the pack's of the shop configuration; type Paid, the purchase's payload) is
// stored in the reward profile under an id made from the store's transaction id, so a purchase is
// stored once whatever the number of deliveries; the player's own purchase then shows on its
// seller's reward screen when an IPurchaseScreenProvider offers one, else the default one, and is
// granted as it closes. A stored purchase that a kill left is shown at the next state change that
// admits "RestoreRewards", as every stored reward is.
class BankPurchaseProcessor : public Core::Purchasing::IPurchaseProcessor,
                              public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<BankConfig> config, std::shared_ptr<Core::Rewards::RewardManager> rewards) {
        _config = std::move(config);
        _rewards = std::move(rewards);
    }

    // The pack's reward as a granted copy: type Paid, the purchase's payload.
    static std::shared_ptr<Core::Rewards::Reward> RewardOf(const BankPack& pack, const std::string& payload);
    // What the purchase bought as a granted copy: the reward stored with it (an offer's, maybe
    // re-timed), else the pack's; null when that does not read or grants nothing (logged).
    static std::shared_ptr<Core::Rewards::Reward> RewardOf(const BankPack& pack,
                                                           const Core::Purchasing::InventoryEntry& purchase);
    // The id of the stored reward of that store transaction.
    static std::string RewardID(const std::string& transactionId) { return "purchase_" + transactionId; }
    // The grant's source: "bank:" and where the shop was opened from.
    static std::string SourceOf(const Core::Purchasing::InventoryEntry& purchase);

    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override;
    void Present(const Core::Purchasing::InventoryEntry& purchase) override;
    std::vector<Engine::Sdk::ProductDefinition> Products() const override;

private:
    // The seller's screen when one offers it, else the default reward screen.
    std::shared_ptr<Core::Rewards::RewardScreenModel> ScreenOf(
        const Core::Purchasing::InventoryEntry& purchase, const Core::Rewards::RewardModel& model) const;

    // Weak: the container holds this processor.
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<BankConfig> _config;
    std::shared_ptr<Core::Rewards::RewardManager> _rewards;
};

}  // namespace Game::Bank
