#pragma once

#include <memory>
#include <string>

#include "Core/Rewards/Reward.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Core::HardSoftUpdate {

// The update window: hard (it cannot be left) or soft, its text key and the reward for
// updating.
class HardSoftUpdateModel final : public Core::UI::WindowModel {
public:
    HardSoftUpdateModel(bool hard, std::string locale, std::shared_ptr<Core::Rewards::Reward> reward,
                        std::string address)
        : WindowModel(std::move(address)),
          _hard(hard),
          _locale(std::move(locale)),
          _reward(std::move(reward)) {}

    bool Hard() const { return _hard; }
    const std::string& Locale() const { return _locale; }
    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }

private:
    bool _hard;
    std::string _locale;
    std::shared_ptr<Core::Rewards::Reward> _reward;
};

}  // namespace Core::HardSoftUpdate
