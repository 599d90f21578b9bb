#pragma once

#include <memory>

#include "Core/Rewards/RewardTooltipContentInjection.h"
#include "Core/UI/Injection/UIModule.h"

namespace Core::Items::UI {
class PackListView;
}

namespace Core::Rewards {

// A tooltip's list of what a reward gives: the packs of all its entries, in entry order.
class RewardTooltipContent final : public Core::UI::UIModule<RewardTooltipContentInjection> {
public:
    void SetRewards(const std::shared_ptr<Core::Items::UI::PackListView>& rewards) { _rewards = rewards; }
    std::shared_ptr<Core::Items::UI::PackListView> Rewards() const { return _rewards.lock(); }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    // In the module's own tree.
    std::weak_ptr<Core::Items::UI::PackListView> _rewards;
};

}  // namespace Core::Rewards
