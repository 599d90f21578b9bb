/*
 * Turns checkpoint rewards into a list of packs and shows that list in a tooltip. Packs reads one
 * checkpoint, Merged joins several and sorts the result, and Show wraps a list in an injection and
 * hands the tooltip model to the controller. When the tooltip content initializes, it reads the
 * packs back from its injection and spawns them into its list view.
 */
#include "Game/Winstreak/UI/WinstreakTooltip.h"

#include <algorithm>
#include <climits>

#include "Core/Common/Time/Time.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Winstreak {

using Core::Interface::Items::PackPtr;

WinstreakTooltipContentInjection::WinstreakTooltipContentInjection(std::vector<PackPtr> packs,
                                                                   std::string key, int order)
    : UIModuleInjection(Core::Common::AssetKey(std::move(key)), "root", Instance, order),
      _packs(std::move(packs)) {}

Engine::Tasks::Task<> WinstreakTooltipContent::OnInitialize(Engine::Tasks::CancellationToken token) {
    // The coroutine holds itself through self, so its injection and packs stay valid while Spawn
    // is awaited.
    auto self = SharedFromThis<WinstreakTooltipContent>();
    auto items = self->_items.lock();
    const auto& injection = self->Injection();
    if (!items || !injection) co_return;
    co_await items->Spawn(injection->Packs(), token);
}

std::vector<PackPtr> WinstreakTooltips::Packs(const CheckpointData& checkpoint) {
    std::vector<PackPtr> packs;
    if (!checkpoint.Rewards()) return packs;
    // An entry that is null or carries no pack is skipped, so callers get no null packs.
    for (const auto& entry : checkpoint.Rewards()->Entries())
        if (entry && entry->Pack()) packs.push_back(entry->Pack());
    return packs;
}

std::vector<PackPtr> WinstreakTooltips::Merged(
    const std::vector<CheckpointData>& checkpoints,
    const std::vector<Core::Interface::Items::ItemReference>& order) {
    std::vector<PackPtr> packs;
    for (const auto& checkpoint : checkpoints)
        for (auto& pack : Packs(checkpoint)) packs.push_back(std::move(pack));
    auto merged = Core::Items::Transaction::Merge(packs);
    // The rank of a pack is the position of its item in order, or -1 when it is not listed. With
    // order A, B and packs B, C, A the ranks are 1, -1, 0, which sorts to C, A, B.
    const auto index = [&order](const PackPtr& pack) {
        const auto found = std::find(order.begin(), order.end(), pack->Reference());
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    // Stable, so several unlisted packs, all ranked -1, keep the sequence Merge gave them.
    std::stable_sort(merged.begin(), merged.end(),
                     [&index](const PackPtr& a, const PackPtr& b) { return index(a) < index(b); });
    return merged;
}

void WinstreakTooltips::Show(Core::UI::TooltipController& tooltips,
                             const std::shared_ptr<Engine::Scene::Transform>& anchor,
                             Core::UI::TooltipPosition position, std::vector<PackPtr> packs,
                             const std::string& key) {
    // No tooltip opens for a missing anchor or an empty list.
    if (!anchor || packs.empty()) return;
    auto model = std::make_shared<Core::UI::TooltipModel>(anchor, position);
    model->AddContent(std::make_shared<WinstreakTooltipContentInjection>(std::move(packs), key, INT_MAX));
    tooltips.Show(model);
}

}  // namespace Game::Winstreak
