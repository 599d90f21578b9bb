#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Rewards/Reward.h"

namespace Core::Rewards {
class RewardManager;
}

namespace Core::HardSoftUpdate {

// Grants the reward for having updated on the reward screen: stored in the reward profile
// first, `stored` called in that same frame, done once the screen has hidden. Without a
// reward only `stored` runs.
class HardSoftUpdateRewardAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    static constexpr const char* Header = "rewardScreen.update.header";
    static constexpr const char* Footer = "rewardScreen.action";

    HardSoftUpdateRewardAction(std::shared_ptr<Core::Rewards::Reward> reward, std::string source,
                               std::shared_ptr<Core::Rewards::RewardManager> rewards,
                               std::function<void()> stored)
        : _reward(std::move(reward)),
          _source(std::move(source)),
          _rewards(std::move(rewards)),
          _stored(std::move(stored)) {}

    std::string ToString() const override { return "HardSoftUpdateRewardAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Rewards::Reward> _reward;
    std::string _source;
    std::shared_ptr<Core::Rewards::RewardManager> _rewards;
    std::function<void()> _stored;
};

}  // namespace Core::HardSoftUpdate
