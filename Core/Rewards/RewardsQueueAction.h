#pragma once

#include <memory>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Rewards/RewardModel.h"

namespace Core::Rewards {

class RewardManager;
class RewardScreenModel;

// Shows and grants rewards an interrupted run left stored, on the default reward screen;
// the next state change cancels it and the records stay stored.
class RewardsQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    static constexpr const char* DefaultHeader = "rewardScreen.header";
    static constexpr const char* DefaultFooter = "rewardScreen.action";

    RewardsQueueAction(std::shared_ptr<RewardModel> model, std::weak_ptr<RewardManager> manager)
        : _model(std::move(model)), _manager(std::move(manager)) {}

    const std::shared_ptr<RewardModel>& Model() const { return _model; }

    // The default reward screen of a stored reward: its own texts, else the default ones.
    static std::shared_ptr<RewardScreenModel> ScreenOf(const RewardModel& model);

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<RewardModel> _model;
    std::weak_ptr<RewardManager> _manager;
};

}  // namespace Core::Rewards
