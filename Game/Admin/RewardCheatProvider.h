#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Items {
class ItemManager;
}
namespace Core::Rewards {
class RewardEntry;
class RewardManager;
}  // namespace Core::Rewards

namespace Game::Admin {

// Assembles a reward from any item of the game and shows it on the reward screen, granted
// with the source "admin". The collected entries stay in memory until "Clear Rewards";
// showing them does not empty them. Main thread only.
class RewardCheatProvider final : public Core::Admin::ICheatProvider,
                                  public Engine::Container::IInjectable,
                                  public std::enable_shared_from_this<RewardCheatProvider> {
public:
    static constexpr const char* Source = "admin";

    void Inject(Engine::Container::Injector& injector) override;
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 4000; }

    void OnItemSelect(const std::string& name);
    // Appends one entry of the selected item (none without a selection), then logs the summary.
    void AddConsumable();
    void AddUnlimited();
    void AddPermanent();
    void Clear();
    void Show();

    const std::vector<std::shared_ptr<Core::Rewards::RewardEntry>>& Rewards() const { return _rewards; }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }

private:
    void Append(Core::Interface::Items::PackPtr pack);
    void LogSummary() const;

    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Core::Rewards::RewardManager> _rewardManager;
    std::vector<std::shared_ptr<Core::Rewards::RewardEntry>> _rewards;
    std::map<std::string, Core::Interface::Items::ItemReference> _items;
    std::optional<Core::Interface::Items::ItemReference> _selected;
    int _count = 1;
};

}  // namespace Game::Admin
