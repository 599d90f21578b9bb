#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Core::Rewards {
class RewardManager;
class RewardModel;
}  // namespace Core::Rewards

namespace Game::Battlepass {

// The action-queue names the season pass queues its screens under.
struct BattlepassActionPriorities {
    static constexpr const char* BattlepassResult = "BattlepassResult";
    static constexpr const char* BattlepassDisplay = "BattlepassDisplay";
};

// Grants an end-of-season reward that is already stored, behind the common reward screen
// with the reward's own texts, and runs until that screen has hidden.
class BattlepassResultAction : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit BattlepassResultAction(std::shared_ptr<Core::Rewards::RewardModel> reward)
        : _reward(std::move(reward)) {}

    void Inject(Engine::Container::Injector& injector) override;
    void SetRewardManager(std::shared_ptr<Core::Rewards::RewardManager> rewards) {
        _rewardManager = std::move(rewards);
    }
    const std::shared_ptr<Core::Rewards::RewardModel>& Reward() const { return _reward; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Rewards::RewardModel> _reward;
    std::shared_ptr<Core::Rewards::RewardManager> _rewardManager;
};

}  // namespace Game::Battlepass
