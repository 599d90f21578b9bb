#pragma once

namespace Core::Rewards {

// The reward classes documents may name: the reward profile record, and the packs its
// rewards hold.
class RewardTypes {
public:
    RewardTypes() = delete;

    // Safe to call more than once.
    static void Register();
};

}  // namespace Core::Rewards
