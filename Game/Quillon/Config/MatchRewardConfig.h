#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Rewards/Reward.h"
#include "Game/Interface/Levels/Difficulty.h"
#include "Game/Quillon/Config/ConditionalMultiplier.h"

namespace Game::Quillon {

// The rewards of a won level by its number and difficulty, the full-board factor and the
// candidates for the win screen's ad multiplier.
class MatchRewardConfig {
public:
    using RewardPtr = std::shared_ptr<Core::Rewards::Reward>;

    // {"RewardForWin": reward, "RewardBeforeMetaOpen": .., "RewardForHardLevelWin": ..,
    // "RewardForHardLevelWinBeforeMeta": .., "RewardForFirstLevelWin": ..,
    // "FullBoardMultiplier": 2.0, "ConditionalMultipliers": [..]}. Throws for a text that is
    // no such config.
    static std::shared_ptr<MatchRewardConfig> FromJson(std::string_view text);
    // The asset's config; one without rewards (logged) when the asset is missing or refused.
    static std::shared_ptr<MatchRewardConfig> FromAsset(std::string_view address);

    const RewardPtr& RewardForWin() const { return _rewardForWin; }
    const RewardPtr& RewardBeforeMetaOpen() const { return _rewardBeforeMetaOpen; }
    const RewardPtr& RewardForHardLevelWin() const { return _rewardForHardLevelWin; }
    const RewardPtr& RewardForHardLevelWinBeforeMeta() const { return _rewardForHardLevelWinBeforeMeta; }
    const RewardPtr& RewardForFirstLevelWin() const { return _rewardForFirstLevelWin; }
    float FullBoardMultiplier() const { return _fullBoardMultiplier; }
    const std::vector<ConditionalMultiplier>& ConditionalMultipliers() const {
        return _conditionalMultipliers;
    }

    void SetRewards(RewardPtr forWin, RewardPtr beforeMetaOpen, RewardPtr forHardLevelWin,
                    RewardPtr forHardLevelWinBeforeMeta, RewardPtr forFirstLevelWin);
    void SetMultipliers(float fullBoardMultiplier,
                        std::vector<ConditionalMultiplier> conditionalMultipliers) {
        _fullBoardMultiplier = fullBoardMultiplier;
        _conditionalMultipliers = std::move(conditionalMultipliers);
    }

    // The base reward of a won level (1-based): level 1 the first-win reward; from
    // levelToEnterMeta on the win reward, before it the pre-meta one; only Hard levels take
    // the hard columns.
    RewardPtr GetReward(int level, Game::Interface::Levels::Difficulty difficulty,
                        int levelToEnterMeta) const;

    template <class V>
    void Describe(V& v) {
        v("RewardForWin", _rewardForWin);
        v("RewardBeforeMetaOpen", _rewardBeforeMetaOpen);
        v("RewardForHardLevelWin", _rewardForHardLevelWin);
        v("RewardForHardLevelWinBeforeMeta", _rewardForHardLevelWinBeforeMeta);
        v("RewardForFirstLevelWin", _rewardForFirstLevelWin);
        v("FullBoardMultiplier", _fullBoardMultiplier);
        v("ConditionalMultipliers", _conditionalMultipliers);
    }

private:
    RewardPtr _rewardForWin;
    RewardPtr _rewardBeforeMetaOpen;
    RewardPtr _rewardForHardLevelWin;
    RewardPtr _rewardForHardLevelWinBeforeMeta;
    RewardPtr _rewardForFirstLevelWin;
    float _fullBoardMultiplier = 2.f;
    std::vector<ConditionalMultiplier> _conditionalMultipliers;
};

}  // namespace Game::Quillon
