/*
 * Shows a pack and then keeps its number current. Both Initialize overloads end in Run, which
 * shows the item first and then sets the count at once; later changes come straight through
 * UpdateCount. The list overloads use the first pack only, and an empty list changes nothing.
 */
#include "Core/Items/UI/UpdatableConsumablePackView.h"

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Engine/Scene/Object.h"

namespace Core::Items::UI {

Engine::Tasks::Task<> UpdatableConsumablePackView::Initialize(Core::Interface::Items::PackPtr pack,
                                                              Engine::Tasks::CancellationToken token) {
    if (!pack) return Engine::Tasks::CompletedTask();
    return Run(SharedFromThis<UpdatableConsumablePackView>(), std::move(pack), std::move(token));
}

Engine::Tasks::Task<> UpdatableConsumablePackView::Initialize(
    const std::vector<Core::Interface::Items::PackPtr>& packs, Engine::Tasks::CancellationToken token) {
    return Initialize(packs.empty() ? nullptr : packs.front(), std::move(token));
}

// Static with an owning pointer, so the view's memory outlives the suspension. The scene object
// may still be destroyed meanwhile, hence the IsAlive check after the await.
Engine::Tasks::Task<> UpdatableConsumablePackView::Run(std::shared_ptr<UpdatableConsumablePackView> self,
                                                       Core::Interface::Items::PackPtr pack,
                                                       Engine::Tasks::CancellationToken token) {
    co_await ShowItem(self, pack, token);
    if (Engine::Scene::IsAlive(self)) self->UpdateCount(pack, true);
}

void UpdatableConsumablePackView::UpdateCount(const Core::Interface::Items::PackPtr& pack, bool instant) {
    if (!pack) return;
    // Stays 0 for any other kind of pack, which sends it to ShowLabel.
    int amount = 0;
    if (auto consumable = std::dynamic_pointer_cast<ConsumablePack>(pack)) amount = consumable->Amount();
    if (auto transient = std::dynamic_pointer_cast<TransientPack>(pack)) amount = transient->Amount();
    // A missing or expired animator also falls through to ShowLabel, so the amount is still
    // written.
    if (auto burst = _burstAnimator.lock(); amount > 0 && burst) {
        burst->Animate(amount, instant ? 0.f : ItemWidget::CountDuration);
        return;
    }
    ShowLabel(pack);
}

void UpdatableConsumablePackView::UpdateCount(const std::vector<Core::Interface::Items::PackPtr>& packs,
                                              bool instant) {
    if (!packs.empty()) UpdateCount(packs.front(), instant);
}

}  // namespace Core::Items::UI
