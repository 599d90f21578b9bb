/*
 * Stamps a record at construction and returns its id by reference, with a static empty string
 * keeping that reference valid without a reward.
 */
#include "Core/Rewards/RewardRecord.h"

#include "Core/Common/Time/TimeMachine.h"

namespace Core::Rewards {

RewardRecord::RewardRecord(std::shared_ptr<Core::Rewards::Reward> reward, std::string source)
    : _reward(std::move(reward)),
      _source(std::move(source)),
      _timestamp(Core::Common::TimeMachine::NowUnixSeconds(true)) {}

const std::string& RewardRecord::ID() const {
    static const std::string none;
    return _reward ? _reward->ID() : none;
}

}  // namespace Core::Rewards
