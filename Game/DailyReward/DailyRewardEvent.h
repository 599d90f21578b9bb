#pragma once

#include <memory>

namespace Game::DailyReward {

// Payload-free signals (Core::Events::SignalEvent) of a collected present.
struct DailyRewardEvent {
    static constexpr const char* FREE_REWARD_COLLECTED = "DailyRewardEvent.FREE_REWARD_COLLECTED";
    static constexpr const char* CHAIN_REWARD_COLLECTED = "DailyRewardEvent.CHAIN_REWARD_COLLECTED";
};

// The action-queue priority of the day's automatic window.
struct DailyRewardActionPriorities {
    static constexpr const char* DailyRewardAuto = "DailyRewardAuto";
};

class DailyRewardManager;

// The application-wide way to the home scene's manager; empty while none is initialised.
class DailyRewardMediator {
public:
    const std::shared_ptr<DailyRewardManager>& DailyRewardManager() const { return _manager; }
    void SetDailyRewardManager(std::shared_ptr<class DailyRewardManager> manager) {
        _manager = std::move(manager);
    }

private:
    std::shared_ptr<class DailyRewardManager> _manager;
};

}  // namespace Game::DailyReward
