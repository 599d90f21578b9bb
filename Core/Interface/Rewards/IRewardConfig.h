#pragma once

#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Rewards/RewardView.h"

namespace Core::Interface::Rewards {

// Implemented by item configurations that know how their items look on the reward screen;
// the reward screen asks every bound implementation.
class IRewardConfig {
public:
    virtual ~IRewardConfig() = default;

    virtual bool TryGetView(const Core::Interface::Items::ItemReference& reference,
                            std::shared_ptr<RewardView>& view) const = 0;
};

}  // namespace Core::Interface::Rewards
