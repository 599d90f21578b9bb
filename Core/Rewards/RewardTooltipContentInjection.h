#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Rewards/Reward.h"
#include "Core/UI/Injection/UIModuleInjection.h"

namespace Core::Rewards {

// The packs of one reward as a tooltip's content: injected under the instance id "reward" into
// the root "root", the given module or the rewards module's default content. Features pass the
// largest order, so the list comes after the tooltip's other lines.
class RewardTooltipContentInjection final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* DefaultKey = "Rewards/Tooltips/RewardTooltipContent";
    static constexpr const char* Root = "root";
    static constexpr const char* Instance = "reward";

    RewardTooltipContentInjection(std::shared_ptr<Core::Rewards::Reward> reward,
                                  std::optional<std::string> key, int order)
        : UIModuleInjection(key ? std::move(*key) : std::string(DefaultKey), Root, Instance, order),
          _reward(std::move(reward)) {}

    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }

private:
    std::shared_ptr<Core::Rewards::Reward> _reward;
};

}  // namespace Core::Rewards
