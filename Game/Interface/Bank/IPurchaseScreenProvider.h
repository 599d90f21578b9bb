#pragma once

#include <memory>

namespace Core::Purchasing {
struct InventoryEntry;
}
namespace Core::Rewards {
class RewardModel;
class RewardScreenModel;
}  // namespace Core::Rewards

namespace Game::Interface::Bank {

// The seller of a purchase (an offer) may show what the player's own purchase gave on a screen
// of its own; null leaves the shop's default reward screen. Asked once the reward is stored.
class IPurchaseScreenProvider {
public:
    virtual ~IPurchaseScreenProvider() = default;
    virtual std::shared_ptr<Core::Rewards::RewardScreenModel> TryCreateScreen(
        const Core::Purchasing::InventoryEntry& purchase, const Core::Rewards::RewardModel& model) = 0;
};

}  // namespace Game::Interface::Bank
