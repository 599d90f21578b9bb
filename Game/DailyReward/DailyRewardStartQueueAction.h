#pragma once

#include <memory>
#include <string>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Game::DailyReward {

class DailyRewardManager;

// The day's automatic window: shown when the day has not had it yet, and held until closed.
class DailyRewardStartQueueAction final : public Core::Interface::ActionQueue::QueueAction {
public:
    void Inject(Engine::Container::Injector& injector) override;
    std::string ToString() const override { return "DailyRewardStartQueueAction"; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<DailyRewardManager> _manager;
};

}  // namespace Game::DailyReward
