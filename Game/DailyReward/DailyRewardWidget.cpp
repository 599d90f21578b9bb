/*
 * Keeps the home button in step with the manager. UpdateWidget is the one place that writes the
 * badge, the amount and the state; it runs on initialisation, after either kind of reward is
 * collected, and when Update sees a cooldown end. The two timer flags carry the last known
 * cooldowns from frame to frame. The views are held weakly, so a part that is gone is skipped.
 */
#include "Game/DailyReward/DailyRewardWidget.h"

#include "Core/Events/HandlerTable.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardFormat.h"
#include "Game/DailyReward/DailyRewardManager.h"

namespace Game::DailyReward {

void DailyRewardWidget::DeclareHandlers(Core::Events::HandlerTable<DailyRewardWidget>& t) {
    t.On(DailyRewardEvent::FREE_REWARD_COLLECTED, &DailyRewardWidget::OnRewardCollected, 0)
        .On(DailyRewardEvent::CHAIN_REWARD_COLLECTED, &DailyRewardWidget::OnRewardCollected, 0);
}

void DailyRewardWidget::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<DailyRewardManager>();
    // Optional, unlike the manager: without a locker, taps are not held back.
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
}

void DailyRewardWidget::SetViews(const Views& views) {
    _amount = views.notificationsAmount;
    _notificator = views.notificator;
    _state = views.stateViewContainer;
    _timer = views.timer;
}

bool DailyRewardWidget::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Owner().ActiveInHierarchy();
}

bool DailyRewardWidget::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

std::string DailyRewardWidget::State() const {
    auto state = _state.lock();
    return state ? state->State() : std::string();
}

bool DailyRewardWidget::BadgeShown() const {
    auto badge = _notificator.lock();
    return badge && badge->ActiveSelf();
}

std::string DailyRewardWidget::Badge() const {
    auto amount = _amount.lock();
    return amount ? amount->GetText() : std::string();
}

Engine::Tasks::Task<> DailyRewardWidget::OnInitialize(Engine::Tasks::CancellationToken) {
    UpdateWidget();
    return Engine::Tasks::CompletedTask();
}

void DailyRewardWidget::UpdateWidget() {
    if (!_manager) return;
    const int amount = _manager->CalculateAvailableRewardsAmount();
    auto badge = _notificator.lock();
    auto state = _state.lock();
    if (amount < 1) {
        if (badge) badge->SetActive(false);
        // The state comes before the countdown because it activates the timer's object, and the
        // timer finds its text when it wakes.
        if (state) state->SetState(STATE_TIMER);
        if (auto timer = _timer.lock()) {
            // The timer keeps this function, so it holds the manager weakly and reports 0 seconds
            // once the manager is gone.
            std::weak_ptr<DailyRewardManager> weak = _manager;
            timer->Countdown(
                [weak]() -> std::int64_t {
                    auto manager = weak.lock();
                    return manager ? manager->GetFreeRewardEstimatedTime() : 0;
                },
                &ShortDuration);
        }
    } else {
        if (badge) badge->SetActive(true);
        if (auto text = _amount.lock()) text->SetText(std::to_string(amount));
        if (state) state->SetState(STATE_FREE);
    }
    // Recorded on both branches, so Update compares against what was just drawn.
    _freeTimer = _manager->IsFreeRewardCollected();
    _paidTimer = _manager->IsChainRewardCooldownActive();
}

void DailyRewardWidget::Update() {
    if (!_manager || _manager->CancellationToken().IsCancellationRequested()) return;
    // Looks for the change from running to ended. With the flag true and the gift no longer
    // collected, the cooldown has just ended and the widget is redrawn; with the flag false, it
    // only notes whether a cooldown has begun.
    if (!_freeTimer) {
        _freeTimer = _manager->IsFreeRewardCollected();
    } else if (!_manager->IsFreeRewardCollected()) {
        UpdateWidget();
        // UpdateWidget has already refreshed both flags, so checking the chain too would be
        // redundant.
        return;
    }
    if (!_paidTimer) {
        _paidTimer = _manager->IsChainRewardCooldownActive();
    } else if (!_manager->IsChainRewardCooldownActive()) {
        UpdateWidget();
    }
}

void DailyRewardWidget::OnClick() {
    if (_locker && _locker->Check()) return;
    if (_manager) _manager->ShowWindow(false);
}

}  // namespace Game::DailyReward
