/*
 * Fills and runs the daily reward window. ShowInitiation prepares the gift, the timers and the
 * scrolling before the base class shows the window; ShowCompletion then creates the links and
 * scrolls to the active one. The source, "auto" or "user", is fixed in ShowInitiation and reused
 * by the links, the free gift and the hide event, so that step has to come first. Rewards and
 * cooldowns stay in the manager, and the window only reads them and passes clicks on.
 */
#include "Game/DailyReward/DailyRewardWindow.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Core/Events/HandlerTable.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/ScrollRectExtensions.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/DailyReward/DailyRewardChainItem.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardFormat.h"
#include "Game/DailyReward/DailyRewardManager.h"

namespace Game::DailyReward {

void DailyRewardWindow::DeclareHandlers(Core::Events::HandlerTable<DailyRewardWindow>& t) {
    t.On(DailyRewardEvent::CHAIN_REWARD_COLLECTED, &DailyRewardWindow::UpdateChainRewardsTimer, 0);
}

void DailyRewardWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _manager = injector.Get<DailyRewardManager>();
}

void DailyRewardWindow::SetViews(const Views& views) {
    // Filled by position, so the order here must match the order of the fields in _parts.
    _parts = {views.freeGiftState,         views.freeGiftIcon,         views.freeGiftCount,
              views.freeGiftTimer,         views.freeGiftButton,       views.chainRewards,
              views.chainRewardsState,     views.chainRewardsTimer,    views.scrollRect,
              views.scrollBottomSeparator, views.minElementsForScroll, views.centerScrollDuration};
}

std::string DailyRewardWindow::FreeGiftState() const {
    auto state = _parts.freeGiftState.lock();
    return state ? state->State() : std::string();
}

std::string DailyRewardWindow::ChainRewardsState() const {
    auto state = _parts.chainRewardsState.lock();
    return state ? state->State() : std::string();
}

bool DailyRewardWindow::ScrollEnabled() const {
    auto scroll = _parts.scrollRect.lock();
    return scroll && scroll->Enabled();
}

// Only the first pack of the free reward is pictured. With no packs, the picture and the amount
// are left as the template made them, and the rest still runs.
Engine::Tasks::Task<> DailyRewardWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyRewardWindow>();
    auto manager = self->_manager;
    const auto& packs = manager->GetFreeReward().Packs;
    Core::Interface::Items::PackPtr first = packs.empty() ? nullptr : packs.front();
    if (first) {
        std::shared_ptr<Engine::Render::Sprite> sprite;
        try {
            sprite = co_await Core::Items::ItemExtensions::LoadItemIcon(first, token);
        } catch (const Engine::Tasks::OperationCanceledException&) {
            // Caught ahead of the general handler so that a cancelled show stops here and is not
            // treated as a missing picture.
            throw;
        } catch (const std::exception& error) {
            // An item without its picture keeps the template's.
            Engine::Log::Warning(fmt::format("[DailyReward] No picture of the free gift: {}", error.what()));
        }
        if (auto icon = self->_parts.freeGiftIcon.lock(); icon && sprite) {
            icon->SetSprite(sprite);
            icon->SetColor(Engine::Scene::Color::White());
        }
        // Only a consumable pack has an amount to print; for other packs the text is left
        // untouched.
        if (auto consumable = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(first))
            if (auto count = self->_parts.freeGiftCount.lock())
                count->SetText(std::to_string(consumable->Amount()));
    }
    self->UpdateFreeGiftTimer();
    self->UpdateChainRewardsTimer();
    // Decides both the scrolling and the separator, so the line at the bottom appears only with a
    // list that can move.
    const bool scroll =
        static_cast<int>(manager->GetChainRewards().Rewards.size()) >= self->_parts.minElementsForScroll;
    if (auto rect = self->_parts.scrollRect.lock()) rect->SetEnabled(scroll);
    if (auto separator = self->_parts.scrollBottomSeparator.lock()) separator->SetActive(scroll);
    auto model = self->Model();
    self->_source = model && model->IsAuto() ? "auto" : "user";
    manager->Track("daily_reward_show", self->_source);
    co_await self->Window::ShowInitiation(token);
}

Engine::Tasks::Task<> DailyRewardWindow::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyRewardWindow>();
    auto manager = self->_manager;
    // The list is fed with positions, not rewards: a chain of four gives 0, 1, 2, 3.
    std::vector<int> links(manager->GetChainRewards().Rewards.size());
    for (std::size_t i = 0; i < links.size(); ++i) links[i] = static_cast<int>(i);
    if (auto list = self->_parts.chainRewards.lock()) {
        co_await list->Spawn<int, DailyRewardChainItem>(links, token);
        // The links exist only after Spawn has finished, so the source cannot be given to them
        // earlier.
        for (const auto& item : list->ActiveInstances<DailyRewardChainItem>()) item->SetSource(self->_source);
    }
    co_await self->Window::ShowCompletion(token);
    auto rect = self->_parts.scrollRect.lock();
    auto content = rect ? rect->Content() : nullptr;
    // The check for children also protects the subtraction below, which would wrap to a huge index
    // if there were none.
    if (content && content->ChildCount() > 0) {
        // Keeps the index inside the list. With five links, an active index of 5 becomes 4, and a
        // negative one becomes 0.
        const auto index = std::min<std::size_t>(
            content->ChildCount() - 1,
            static_cast<std::size_t>(std::max(0, manager->GetChainRewardActiveIndex())));
        if (auto target = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(content->GetChild(index)))
            co_await Core::UI::ScrollRectExtensions::ScrollToCenter(
                rect, target, self->_parts.centerScrollDuration, Engine::Tween::Ease::Linear, token);
    }
    auto model = self->Model();
    // Reached only when the steps above finish, so a show cancelled or failed on the way is not
    // registered.
    manager->RegisterAutoShow(model && model->IsAuto());
}

Engine::Tasks::Task<> DailyRewardWindow::HideCompletion(Engine::Tasks::CancellationToken token) {
    // This is not a coroutine: the event is sent as soon as the method is called, before the base
    // class's task is awaited.
    _manager->Track("daily_reward_hide", _source);
    return Window::HideCompletion(std::move(token));
}

void DailyRewardWindow::UpdateFreeGiftTimer() {
    auto state = _parts.freeGiftState.lock();
    auto timer = _parts.freeGiftTimer.lock();
    if (!_manager->IsFreeRewardCollected()) {
        if (state) state->SetState(NO_TIMER);
        return;
    }
    // Switches the timer's object on before the countdown starts, since the timer looks up its
    // text on waking.
    if (state) state->SetState(HAS_TIMER);
    // Passes the remaining time as read now, whereas the chain's timer below is given a function
    // to ask.
    if (timer) timer->Countdown(_manager->GetFreeRewardEstimatedTime(), &ShortDuration);
}

void DailyRewardWindow::UpdateChainRewardsTimer() {
    auto state = _parts.chainRewardsState.lock();
    auto timer = _parts.chainRewardsTimer.lock();
    // Runs on opening and again after a link is collected, so the first collected link brings up
    // the countdown while the window is open.
    if (!_manager->IsChainRewardAnyCollected()) {
        if (state) state->SetState(NO_TIMER);
        return;
    }
    if (state) state->SetState(HAS_TIMER);
    if (timer) {
        // Held weakly so that the timer does not keep the manager alive; without a manager the
        // time is 0.
        std::weak_ptr<DailyRewardManager> weak = _manager;
        timer->Countdown(
            [weak]() -> std::int64_t {
                auto manager = weak.lock();
                return manager ? manager->GetChainRewardEstimatedTime() : 0;
            },
            &ShortDuration);
    }
}

// Passes the button's position along with the collection, or a default position if the button is
// gone.
void DailyRewardWindow::OnFreeGiftClick() {
    auto button = _parts.freeGiftButton.lock();
    auto context = std::make_shared<Core::Items::PositionTransactionContext>(
        button ? button->GetGameObject()->GetTransform()->Position() : Engine::Scene::Vec3{});
    _manager->CollectFreeReward(context, _source);
    // Refreshed by hand because the window handles only the chain's event. It asks the manager
    // again, so the button stays if the gift was not collected.
    UpdateFreeGiftTimer();
}

}  // namespace Game::DailyReward
