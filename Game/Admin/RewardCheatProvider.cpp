/*
 * Lets a tester put together a list of rewards and open the reward screen with it. Cheats fills
 * the item dropdown from the item manager, and the controls write the chosen item and the count
 * into the provider. The add buttons turn these into packs and append them to the pending rewards,
 * logging a summary each time. Show then hands the list to the reward manager.
 */
#include "Game/Admin/RewardCheatProvider.h"

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Interface/Items/PermanentStatus.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Game::Admin {

using Core::Admin::CheatAction;

void RewardCheatProvider::Inject(Engine::Container::Injector& injector) {
    _itemManager = injector.Get<Core::Items::ItemManager>();
    _rewardManager = injector.Get<Core::Rewards::RewardManager>();
}

std::vector<Core::Admin::CheatList> RewardCheatProvider::Cheats() {
    // The name lookup is rebuilt with the dropdown, so both describe the items the providers have
    // now.
    _items.clear();
    // The leading empty choice stands for no item: it has no entry in _items, so picking it makes
    // OnItemSelect clear the selection.
    std::vector<std::string> choices{""};
    for (const auto& provider : _itemManager->Providers()) {
        for (const auto& item : provider->Items()) {
            // An unnamed item (a tournament's score) would take the empty choice's place.
            if (item.AssetName().empty()) continue;
            choices.push_back(item.AssetName());
            _items.emplace(item.AssetName(), item);  // the first of a repeated name stays
        }
    }
    std::weak_ptr<RewardCheatProvider> weak = weak_from_this();
    // The result is fixed per button: the editing buttons return None and leave the panel open so
    // several rewards can be added, while Show returns Hide. A press after the provider is gone
    // skips the action but returns the same result.
    auto button = [weak](std::string label, void (RewardCheatProvider::*action)(), CheatAction result) {
        return std::make_shared<Core::Admin::Button>(std::move(label), [weak, action, result] {
            if (auto self = weak.lock()) ((*self).*action)();
            return result;
        });
    };
    auto dropdown =
        std::make_shared<Core::Admin::Dropdown>("Items", std::move(choices), [weak](std::string name) {
            if (auto self = weak.lock()) self->OnItemSelect(name);
            return name;
        });
    // Starts from the stored _count, so a rebuilt panel shows the value set last.
    auto count = std::make_shared<Core::Admin::IncrementInt>(_count, [weak](int value) {
        if (auto self = weak.lock()) self->SetCount(value);
        return value;
    });
    // A group of one item, used to put the "Count" title on the control.
    auto countGroup =
        std::make_shared<Core::Admin::GroupH>(std::vector<std::shared_ptr<Core::Admin::CheatItem>>{count});
    countGroup->SetTitle("Count");
    return {Core::Admin::CheatList(
        "RewardScreen",
        std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
            button("Clear Rewards", &RewardCheatProvider::Clear, CheatAction::None), dropdown, countGroup,
            button("Add Consumable Reward", &RewardCheatProvider::AddConsumable, CheatAction::None),
            button("Add Unlimited Reward", &RewardCheatProvider::AddUnlimited, CheatAction::None),
            button("Add Permanent Reward", &RewardCheatProvider::AddPermanent, CheatAction::None),
            button("Show RewardScreen", &RewardCheatProvider::Show, CheatAction::Hide)},
        0)};
}

// Selects by asset name; a name not in the lookup clears the selection, after which the add
// buttons append nothing.
void RewardCheatProvider::OnItemSelect(const std::string& name) {
    auto found = _items.find(name);
    if (found == _items.end()) {
        _selected.reset();
        Engine::Log::Info("Selected - null");
        return;
    }
    _selected = found->second;
    // An item may have no guid, in which case the log line ends after the name.
    Engine::Log::Info("Selected - " + name + " " + found->second.Guid().value_or(""));
}

void RewardCheatProvider::Append(Core::Interface::Items::PackPtr pack) {
    _rewards.push_back(std::make_shared<Core::Rewards::RewardEntry>(
        std::make_shared<Core::Rewards::RewardItem>(std::move(pack)), nullptr));
}

// Uses the item and count as they are at the press; changing them later doesn't alter rewards
// already added. The summary is logged even when nothing is selected.
void RewardCheatProvider::AddConsumable() {
    if (_selected) Append(std::make_shared<Core::Items::ConsumablePack>(*_selected, _count));
    LogSummary();
}

// The count is multiplied by 60, so 5 becomes 300. It is widened to 64 bits before the
// multiplication, as a large int count could overflow otherwise.
void RewardCheatProvider::AddUnlimited() {
    if (_selected)
        Append(std::make_shared<Core::Items::UnlimitedPack>(*_selected, std::int64_t{_count} * 60));
    LogSummary();
}

// The count plays no part here: the pack carries the Acquired status instead of an amount.
void RewardCheatProvider::AddPermanent() {
    if (_selected)
        Append(std::make_shared<Core::Items::PermanentPack>(
            *_selected, Core::Interface::Items::PermanentStatus::Acquired));
    LogSummary();
}

void RewardCheatProvider::Clear() {
    _rewards.clear();
    LogSummary();
}

// Finds the kind of each pack by casting, as the entries expose only the base pack. A consumable
// prints its amount, as in "name => 10", and a permanent one the names of its status flags.
void RewardCheatProvider::LogSummary() const {
    std::string summary;
    for (const auto& entry : _rewards) {
        auto pack = entry->Pack();
        if (auto consumable = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack)) {
            summary += fmt::format("{0} => {1}\n", consumable->Reference().AssetName(), consumable->Amount());
        } else if (auto permanent = std::dynamic_pointer_cast<Core::Items::PermanentPack>(pack)) {
            summary += fmt::format("{0} => {1}\n", permanent->Reference().AssetName(),
                                   Core::Interface::Items::FlagNames(permanent->Status()));
        }
    }
    Engine::Log::Info(summary);
}

// The model to be applied and the screen share one Reward, so what is shown is what is granted.
// _rewards is not cleared, so pressing Show again submits the same list under a new payload until
// Clear is used.
void RewardCheatProvider::Show() {
    auto reward = std::make_shared<Core::Rewards::Reward>(_rewards);
    auto model = std::make_shared<Core::Rewards::RewardModel>(Core::Interface::Items::TransactionType::Game,
                                                              Core::Common::PayloadGenerator::Generate(),
                                                              reward, Source);
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(
        reward, Core::Rewards::RewardScreenModel::Injections{},
        Core::Rewards::RewardScreenModel::DefaultTemplate);
    screen->Header = "rewardScreen.header";
    screen->Footer = "rewardScreen.action";
    // Called last because the header and footer must be set on the screen before the manager
    // receives it.
    _rewardManager->StoreAndApply(model, screen);
}

}  // namespace Game::Admin
