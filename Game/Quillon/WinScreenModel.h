#pragma once

#include <memory>
#include <vector>

#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardModel.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Game::Quillon {

// What the win screen shows and answers: the won level, its base reward (stored before the
// screen shows), the rewards collected on the board, and whether the player chose the next
// level (true) or closed the screen (false).
class WinScreenModel {
public:
    static constexpr const char* RewardSource = "level_win";

    // The reward becomes BaseReward, a grant of transaction type Game with a new payload id
    // and source "level_win"; no reward gives no BaseReward.
    WinScreenModel(int level, const std::shared_ptr<Core::Rewards::Reward>& reward);

    int Level() const { return _level; }
    const std::shared_ptr<Core::Rewards::RewardModel>& BaseReward() const { return _baseReward; }
    std::vector<std::shared_ptr<Core::Rewards::RewardModel>> BonusRewards;
    bool MetaAvailable = false;
    int BackgroundType = 0;
    bool FullBoardFilled = false;
    // Set by the screen once it has hidden.
    Engine::Tasks::CompletionSource<bool> ResultSource;

private:
    int _level;
    std::shared_ptr<Core::Rewards::RewardModel> _baseReward;
};

}  // namespace Game::Quillon
