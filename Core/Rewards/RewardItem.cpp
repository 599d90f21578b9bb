/*
 * Clones an item around its own copy of the pack.
 */
#include "Core/Rewards/RewardItem.h"

namespace Core::Rewards {

std::shared_ptr<RewardItem> RewardItem::Clone() const {
    return std::make_shared<RewardItem>(ClonedPack());
}

}  // namespace Core::Rewards
