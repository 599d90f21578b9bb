#pragma once

#include <algorithm>
#include <memory>

#include "Core/Interface/Rewards/IRewardConfig.h"
#include "Core/Items/AbstractItemConfig.h"

namespace Game::Player {

// An item configuration of the player's look (avatars or frames): its items in display
// order, the packs of a new player, and how its items show on the reward screen.
//     {"Items": ["<guid>", ...], "Rechargeables": [],
//      "InitialItems": [{"__type": "PermanentPack", "Reference": "<guid>", "Status": 10}],
//      "_rewardView": {"Reference": null, "Hidden": false, "Special": false}}
class PlayerItemConfig : public Core::Items::AbstractItemConfig,
                         public Core::Interface::Rewards::IRewardConfig {
public:
    template <class V>
    void Describe(V& v) {
        AbstractItemConfig::Describe(v);
        v("_rewardView", _rewardView);
    }

    const std::shared_ptr<Core::Interface::Rewards::RewardView>& RewardView() const { return _rewardView; }
    void SetRewardView(std::shared_ptr<Core::Interface::Rewards::RewardView> view) {
        _rewardView = std::move(view);
    }

    bool TryGetView(const Core::Interface::Items::ItemReference& reference,
                    std::shared_ptr<Core::Interface::Rewards::RewardView>& view) const override {
        if (std::find(Items.begin(), Items.end(), reference) == Items.end()) {
            view = nullptr;
            return false;
        }
        view = _rewardView;
        return true;
    }

private:
    std::shared_ptr<Core::Interface::Rewards::RewardView> _rewardView;
};

// Every avatar the player can own.
class AvatarConfig final : public PlayerItemConfig {};
// Every avatar frame the player can own.
class FrameConfig final : public PlayerItemConfig {};

}  // namespace Game::Player
