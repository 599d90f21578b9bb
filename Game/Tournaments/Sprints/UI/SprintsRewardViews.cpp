/*
 * Shows the packs of sprint rewards in tooltips and plays the chest's animation triggers. A tap on
 * a chest gathers its reward's packs, wraps them in a content injection and hands the finished
 * model to the tooltip controller; the content module for that injection then spawns the packs
 * into its list. The welcome tooltip fills three lists in the same way, one per place. A chest
 * needs its injected controller, its views and a reward before a tap has any effect.
 */
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"

#include <climits>

#include "Core/Common/Time/Time.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemLoader.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Items/UI/PackSprite.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Tournaments::Sprints {

SprintsWelcomeTooltipContentInjection::SprintsWelcomeTooltipContentInjection(PackList first, PackList second,
                                                                             PackList third, std::string key,
                                                                             std::string instance, int order)
    : UIModuleInjection(Core::Common::AssetKey(std::move(key)), "root", std::move(instance), order),
      _first(std::move(first)),
      _second(std::move(second)),
      _third(std::move(third)) {}

SprintsTooltipContentInjection::SprintsTooltipContentInjection(PackList packs, std::string key,
                                                               std::string instance, int order)
    : UIModuleInjection(Core::Common::AssetKey(std::move(key)), "root", std::move(instance), order),
      _packs(std::move(packs)) {}

Engine::Tasks::Task<> SprintsWelcomeTooltipContent::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Holding a strong pointer to itself keeps the component alive while the coroutine is
    // suspended.
    auto self = SharedFromThis<SprintsWelcomeTooltipContent>();
    const auto injection = self->Injection();
    if (!injection) co_return;
    std::vector<Engine::Tasks::Task<>> spawns;
    // A row that has gone is skipped and the others still fill: with only rows 1 and 3 left, two
    // tasks are awaited together.
    if (auto row = self->_reward01.lock()) spawns.push_back(row->Spawn(injection->Packs01(), token));
    if (auto row = self->_reward02.lock()) spawns.push_back(row->Spawn(injection->Packs02(), token));
    if (auto row = self->_reward03.lock()) spawns.push_back(row->Spawn(injection->Packs03(), token));
    co_await Engine::Tasks::WhenAll(std::move(spawns));
}

Engine::Tasks::Task<> SprintsTooltipContent::OnInitialize(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsTooltipContent>();
    const auto injection = self->Injection();
    auto items = self->_items.lock();
    if (!injection || !items) co_return;
    co_await items->Spawn(injection->Packs(), token);
}

void AddPacks(const Core::Rewards::Reward& reward, PackList& packs) {
    // Null entries and entries without a pack are passed over; whatever `packs` already holds
    // stays in front.
    for (const auto& entry : reward.Entries())
        if (entry && entry->Pack()) packs.push_back(entry->Pack());
}

void SprintsRewardView::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void SprintsRewardView::Fire(const char* trigger) const {
    // The lock proves only that the animator is still held; IsAlive also rules out one destroyed
    // in the scene.
    if (auto animator = _animator.lock(); animator && Engine::Scene::IsAlive(animator))
        animator->SetTrigger(trigger);
}

void SprintsRewardView::OnActive() {
    Fire(ACTIVE);
}

void SprintsRewardView::OnFinish() {
    Fire(FINISH);
}

void SprintsRewardView::OnClick() {
    auto anchor = _tooltipAnchor.lock();
    // The controller may not have been found, the anchor may be gone, or Initialize may not have
    // run; the tap is then ignored.
    if (!_tooltips || !anchor || !_reward) return;
    PackList packs;
    AddPacks(*_reward, packs);
    auto model = std::make_shared<Core::UI::TooltipModel>(
        Core::UI::TooltipModel::BuildParameters(anchor, Core::UI::TooltipPosition::Below),
        Core::UI::TooltipModel::TextTooltipAddress);
    // The packs were gathered for this tap and can be moved, but `_tooltip` is copied so that the
    // next tap still has its key.
    model->AddContent(std::make_shared<SprintsTooltipContentInjection>(std::move(packs), _tooltip,
                                                                       SprintsTooltipInstance, INT_MAX));
    _tooltips->Show(model);
}

}  // namespace Game::Tournaments::Sprints
