#pragma once

namespace Core::Rewards {

// The action-queue priority under which rewards an interrupted run left stored are shown
// again.
class RewardsActionPriorities {
public:
    RewardsActionPriorities() = delete;
    static constexpr const char* RestoreRewards = "RestoreRewards";
};

}  // namespace Core::Rewards
