/*
 * Keeps a counter's timer, state look and "more" button in step with the item's refill and its
 * unlimited time. A changed count and the timer's own completion both lead to Refresh, which works
 * everything out anew from the item and recharge managers. Unlimited time wins over the refill
 * wherever the two compete.
 */
#include "Core/Items/UI/RechargeableWidget.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeFormat.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/Rechargeable.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"

namespace Core::Items::UI {

void RechargeableWidget::Inject(Engine::Container::Injector& injector) {
    // May stay null: Rechargeable() checks for it, and the widget then works without a refill.
    _rechargeManager = injector.TryGet<Core::Items::RechargeManager>();
    ItemWidget::Inject(injector);
}

std::shared_ptr<Core::Items::Rechargeable> RechargeableWidget::Rechargeable() const {
    return _rechargeManager && Valid() ? _rechargeManager->Get(Item()) : nullptr;
}

void RechargeableWidget::OnFirstShow() {
    ItemWidget::OnFirstShow();
    if (auto timer = _timer.lock()) {
        // The callback holds the widget weakly, so the timer does not keep it alive; IsAlive also
        // turns away one that is destroyed but still referenced.
        timer->OnComplete([weak = std::weak_ptr<RechargeableWidget>(SharedFromThis<RechargeableWidget>())] {
            if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->Refresh();
        });
    }
}

void RechargeableWidget::OnUpdateCount(int) {
    Refresh();
}

void RechargeableWidget::Refresh() {
    std::shared_ptr<UnlimitedPack> unlimited;
    if (Items() && Valid()) {
        try {
            // An item without an unlimited pack throws here; `unlimited` stays null, which reads
            // as no unlimited time.
            unlimited = Items()->Get<UnlimitedPack>(Item());
        } catch (const Core::Common::KeyNotFoundException&) {
        }
    }
    const bool unlimitedRuns = unlimited && !unlimited->Empty();
    const auto rechargeable = Rechargeable();
    if (auto timer = _timer.lock()) {
        if (unlimitedRuns) {
            timer->Countdown(unlimited->Period(), &Core::UI::Timer::ShortFormat);
        } else if (rechargeable && rechargeable->Missing() >= 1 &&
                   rechargeable->GetRechargeTime(false) >= 1) {
            // Passed as a function that asks the live refill for its time; 0 once the refill is
            // gone, and never negative.
            timer->Countdown(
                [weak = std::weak_ptr<Core::Items::Rechargeable>(rechargeable)]() -> std::int64_t {
                    auto live = weak.lock();
                    return live ? std::max<std::int64_t>(0, live->GetRechargeTime(false)) : 0;
                },
                &Core::UI::Timer::ShortFormat);
        }
    }
    if (auto container = _stateContainer.lock()) container->SetState(unlimitedRuns ? UNLIMITED : CONSUMABLE);
    if (auto moar = MoarButton()) {
        // With 3 of 5 held the button shows; at 5 of 5, or without a refill, it hides.
        const bool missing = rechargeable && rechargeable->Current() < rechargeable->Maximum();
        moar->GetGameObject()->SetActive(!unlimitedRuns && missing);
    }
}

}  // namespace Core::Items::UI
