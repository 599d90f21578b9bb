#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/Interface/Rewards/IRewardConfig.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Core::Rewards {

// The reward screen's model: pages of entries, one per reward group in ascending group
// order (blank groups are "x"), each item of a page shown once with its total. Hidden
// entries never reach a page; they are still granted. Always on the overlay layer.
class RewardScreenModel : public Core::UI::WindowModel {
public:
    using Page = std::vector<std::shared_ptr<RewardEntry>>;
    using Injections = std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>;
    using Text = Core::Interface::Localization::LocalizationText;

    static constexpr const char* DefaultTemplate = "RewardScreen";
    static constexpr const char* DefaultGroup = "x";

    RewardScreenModel(const std::vector<std::shared_ptr<Reward>>& rewards, Injections injections = {},
                      std::string templateAddress = DefaultTemplate);
    RewardScreenModel(const std::shared_ptr<Reward>& reward, Injections injections = {},
                      std::string templateAddress = DefaultTemplate);

    bool HasNextReward() const { return !_pages.empty(); }
    // Whether any remaining page holds an entry.
    bool HasVisibleReward() const;
    // Removes the next page; entries without a view take the first view a config gives.
    Page TakeNextReward();

    const Injections& ModuleInjections() const { return _injections; }
    const std::deque<Page>& Pages() const { return _pages; }

    // Default views for entries that have none; set when the model is shown.
    void SetConfigs(std::vector<std::shared_ptr<Core::Interface::Rewards::IRewardConfig>> configs) {
        _configs = std::move(configs);
    }

    Text Header;
    Text Notice;
    Text Footer;
    // The rewards open by themselves once the screen has appeared.
    bool AutoOpen = true;
    // Each page is taken by itself once shown.
    bool AutoTake = false;

private:
    std::deque<Page> _pages;
    Injections _injections;
    std::vector<std::shared_ptr<Core::Interface::Rewards::IRewardConfig>> _configs;
};

}  // namespace Core::Rewards
