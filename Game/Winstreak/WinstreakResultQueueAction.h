#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::Rewards {
class RewardManager;
class RewardModel;
}  // namespace Core::Rewards

namespace Game::Winstreak {

// Grants the campaign's stored end reward behind the reward screen. Never run (refused or
// terminated), the reward stays stored and the reward manager offers it again.
class WinstreakResultQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit WinstreakResultQueueAction(std::shared_ptr<Core::Rewards::RewardModel> rewardModel)
        : _rewardModel(std::move(rewardModel)) {}

    void Inject(Engine::Container::Injector& injector) override;
    void SetRewardManager(std::shared_ptr<Core::Rewards::RewardManager> rewards) {
        _rewards = std::move(rewards);
    }
    const std::shared_ptr<Core::Rewards::RewardModel>& RewardModel() const { return _rewardModel; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Rewards::RewardModel> _rewardModel;
    std::shared_ptr<Core::Rewards::RewardManager> _rewards;
};

}  // namespace Game::Winstreak
