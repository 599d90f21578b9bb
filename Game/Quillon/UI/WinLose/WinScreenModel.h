#pragma once

#include <memory>
#include <vector>

#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Items {
class ItemConfig;
}
namespace Core::Requirements {
class RequirementChecker;
}

namespace Game::Quillon {

class MatchRewardConfig;

// What the win screen shows and answers: the won level, its base reward (stored before the
// screen shows), the rewards collected on the board, the ad multiplier and the full-board
// bonus, and whether the player chose the next level (true) or closed the screen (false).
//
// The displayed packs are always what the player is granted: each base entry shows the sum of
// its own pack, its share of the ad reward once watched and its share of the full-board bonus
// once shown, so both bonuses together show base + (multiplier - 1) * base + (full-board
// multiplier - 1) * hard base, never the product of the two factors.
class WinScreenModel final : public Core::UI::WindowModel, public Engine::Container::IInjectable {
public:
    static constexpr const char* Address = "Quillon/WinScreen";
    static constexpr const char* RewardSource = "level_win";
    using Entries = std::vector<std::shared_ptr<Core::Rewards::RewardEntry>>;
    using RewardModelPtr = std::shared_ptr<Core::Rewards::RewardModel>;

    // The reward becomes BaseReward, a grant of transaction type Game with a new payload id
    // and source "level_win"; no reward gives no BaseReward.
    WinScreenModel(int level, const std::shared_ptr<Core::Rewards::Reward>& reward);

    // Run when the window system shows the model: the ad multiplier (the first conditional
    // multiplier whose requirements hold, else 1), the full-board bonus when the board was
    // filled (the hard currency of the base reward times the full-board multiplier - 1) and the
    // bonus packs.
    void Inject(Engine::Container::Injector& injector) override;

    int Level() const { return _level; }
    const RewardModelPtr& BaseReward() const { return _baseReward; }
    std::vector<RewardModelPtr> BonusRewards;
    bool MetaAvailable = false;
    int BackgroundType = 0;
    bool FullBoardFilled = false;
    // The first answer wins: Next sets true, the hide false.
    Engine::Tasks::CompletionSource<bool> ResultSource;

    float RewardsMultiplier() const { return _rewardsMultiplier; }
    const RewardModelPtr& AdvtReward() const { return _advtReward; }
    bool RewardsMultiplied() const { return _rewardsMultiplied; }
    const RewardModelPtr& FullBoardReward() const { return _fullBoardReward; }
    bool FullBoardShown() const { return _fullBoardShown; }
    // The base entries as granted so far, then the bonus entries.
    Entries Packs() const;

    // Once per model: the ad reward, the base packs times (multiplier - 1).
    void OnAdWatched();
    // Once per model: the displayed hard currency takes the full-board bonus.
    void OnFullBoardFilled();

private:
    void UpdatePacks();

    int _level;
    RewardModelPtr _baseReward;
    Entries _baseEntries;
    Entries _packs;
    Entries _bonusPacks;
    float _rewardsMultiplier = 1.f;
    float _fullBoardMultiplier = 2.f;
    RewardModelPtr _advtReward;
    bool _rewardsMultiplied = false;
    RewardModelPtr _fullBoardReward;
    bool _fullBoardShown = false;
    std::shared_ptr<MatchRewardConfig> _config;
    std::shared_ptr<Core::Requirements::RequirementChecker> _checker;
    std::shared_ptr<Core::Items::ItemConfig> _itemConfig;
};

}  // namespace Game::Quillon
