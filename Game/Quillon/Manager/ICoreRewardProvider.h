#pragma once

#include <string_view>
#include <vector>

#include "Game/Quillon/Manager/CoreReward.h"

namespace Game::Quillon {

// Adds its rewards to the win of a level; read once by the win flow.
class ICoreRewardProvider {
public:
    virtual ~ICoreRewardProvider() = default;
    virtual std::vector<CoreReward> Rewards() const = 0;
    virtual std::string_view RewardSource() const = 0;
};

}  // namespace Game::Quillon
