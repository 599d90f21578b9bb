/*
 * Loads the win rewards and chooses one by level number and difficulty. GetReward hands out the
 * stored pointer as it is, which is null in a config without rewards, so callers must allow for
 * that.
 */
#include "Game/Quillon/Config/MatchRewardConfig.h"

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::Quillon {

using Game::Interface::Levels::Difficulty;

std::shared_ptr<MatchRewardConfig> MatchRewardConfig::FromJson(std::string_view text) {
    return std::make_shared<MatchRewardConfig>(Core::Json::Json::Deserialize<MatchRewardConfig>(text));
}

std::shared_ptr<MatchRewardConfig> MatchRewardConfig::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[WinLose]", true, std::make_shared<MatchRewardConfig>(),
                                        [](const std::string& text) { return FromJson(text); });
}

void MatchRewardConfig::SetRewards(RewardPtr forWin, RewardPtr beforeMetaOpen, RewardPtr forHardLevelWin,
                                   RewardPtr forHardLevelWinBeforeMeta, RewardPtr forFirstLevelWin) {
    _rewardForWin = std::move(forWin);
    _rewardBeforeMetaOpen = std::move(beforeMetaOpen);
    _rewardForHardLevelWin = std::move(forHardLevelWin);
    _rewardForHardLevelWinBeforeMeta = std::move(forHardLevelWinBeforeMeta);
    _rewardForFirstLevelWin = std::move(forFirstLevelWin);
}

MatchRewardConfig::RewardPtr MatchRewardConfig::GetReward(int level, Difficulty difficulty,
                                                          int levelToEnterMeta) const {
    // Tested first, so level 1 gives the first-win reward even when it is Hard or levelToEnterMeta
    // is 1.
    if (level == 1) return _rewardForFirstLevelWin;
    const bool hard = difficulty == Difficulty::Hard;
    // With levelToEnterMeta 10, a Hard level 9 takes the hard pre-meta reward and a normal level
    // 10 the plain win reward.
    if (level >= levelToEnterMeta) return hard ? _rewardForHardLevelWin : _rewardForWin;
    return hard ? _rewardForHardLevelWinBeforeMeta : _rewardBeforeMetaOpen;
}

}  // namespace Game::Quillon
