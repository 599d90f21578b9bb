/*
 * Draws the quest rows and the point thresholds of the daily quest window. A row first shows the
 * progress the player last saw; AnimateProgress then fills the bar to the current value, collects
 * the points of a completed quest and lets them fly once the fill ends. Both views hold their
 * scene objects weakly and look them up again at each use, as those may be gone after a wait. A
 * threshold opens its gift when a live update first reports it reached, and keeps the reward for
 * its tooltip.
 */
#include "Game/DailyQuest/DailyQuestItemView.h"

#include <climits>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestTask.h"
#include "Game/DailyQuest/DailyQuestTooltipContent.h"

namespace Game::DailyQuest {

namespace {

// A locked pointer is not enough: a scene object can be destroyed while something still holds it.
// Callers get null in both cases and skip that part of the view.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

// A quest whose picture fails to load keeps the layout's.
Engine::Tasks::Task<> LoadIcon(std::shared_ptr<Engine::UI::Image> icon, std::string guid) {
    // The caller forgets this task, so a failure has to be handled here. The arguments are taken
    // by value because the coroutine can outlive the call that started it.
    try {
        co_await Core::Common::AssetReferenceExtensions::LoadAsset(
            std::move(icon), Core::Common::AssetReference<Engine::Render::Sprite>(guid));
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("[DailyQuest] No picture {}: {}", guid, error.what()));
    }
}

}  // namespace

void DailyQuestItemView::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<DailyQuestMetaManager>();
}

void DailyQuestItemView::SetViews(const Views& views) {
    _icon = views.icon;
    _name = views.name;
    _progressText = views.progressText;
    _progressBar = views.progressBar;
    _state = views.state;
    _rewardText = views.rewardText;
    _pointsFlySource = views.pointsFlySource;
    _checkAnimator = views.checkAnimator;
    _fillProgressTime = views.fillProgressTime;
}

std::string DailyQuestItemView::State() const {
    auto state = _state.lock();
    return state ? state->State() : std::string();
}

std::string DailyQuestItemView::ProgressText() const {
    auto text = _progressText.lock();
    return text ? text->GetText() : std::string();
}

void DailyQuestItemView::UpdateText() {
    if (auto text = Alive(_progressText))
        text->SetText(std::to_string(_currentValue) + "/" + std::to_string(_targetValue));
}

// Shows the row as it was last seen, not as it is now. With a target of 5, a last shown 3 and a
// real progress of 5, it reads "3/5" with the bar at 0.6, and AnimateProgress plays the rest.
Engine::Tasks::Task<> DailyQuestItemView::OnInitialize(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyQuestItemView>();
    const auto model = self->Model();
    if (!model) co_return;
    if (auto icon = Alive(self->_icon); icon && !model->Config().Icon.empty())
        LoadIcon(icon, model->Config().Icon).Forget();
    if (auto reward = Alive(self->_rewardText))
        reward->SetText(std::to_string(self->_manager->GetReward(*model)));
    self->_currentValue = model->GetLastProgress();
    // A target below 1 would divide by zero; the bar then reads full.
    self->_targetValue = std::max(1, model->GetTarget());
    if (auto name = Alive(self->_name)) name->UpdateKey(model->Config().Locale, {model->GetTarget()});
    self->UpdateText();
    // A quest completed since the last showing still opens as active, so that the check can appear
    // after the fill. It opens as completed only if its final progress has been shown before.
    const bool shownComplete = model->IsCompleted() && model->GetProgress() == self->_currentValue;
    if (auto state = Alive(self->_state)) state->SetState(shownComplete ? COMPLETED_STATE : ACTIVE_STATE);
    if (auto bar = Alive(self->_progressBar))
        co_await bar->UpdateValue(
            static_cast<float>(self->_currentValue) / static_cast<float>(self->_targetValue), true, {},
            token);
}

// Plays the step from the shown progress to the current one. The progress is saved and the reward
// collected before the first wait, so closing the window during the fill neither replays the step
// nor loses the points.
Engine::Tasks::Task<> DailyQuestItemView::AnimateProgress(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyQuestItemView>();
    const auto model = self->Model();
    if (!model) co_return;
    const auto progress = model->GetProgress();
    const auto target = std::max(1, model->GetTarget());
    // Nothing new to show means nothing to collect either: the collecting below belongs to the
    // step that brings the quest to completion.
    if (progress == self->_currentValue) co_return;
    const auto from = self->_currentValue;
    model->SaveLastProgress();
    const bool complete = model->IsCompleted();
    // The points leave the row once its fill has ended.
    std::shared_ptr<Engine::Tasks::CompletionSource<>> flight;
    std::shared_ptr<Core::Items::PositionTransactionContext> context;
    // The points are granted now; only their flight is held back, through the completion source
    // handed over in the context. A missing source transform makes them start from the zero
    // position.
    if (complete) {
        auto source = Alive(self->_pointsFlySource);
        flight = std::make_shared<Engine::Tasks::CompletionSource<>>();
        context = std::make_shared<Core::Items::PositionTransactionContext>(
            source ? source->Position() : Engine::Scene::Vec3{}, flight);
        self->_manager->CollectQuestReward(*model, context);
    }
    // Whatever ends the row, the points are not held back.
    struct Release {
        std::shared_ptr<Engine::Tasks::CompletionSource<>> flight;
        ~Release() {
            if (flight) flight->TrySetResult();
        }
    } release{flight};
    // The count follows the bar: one fill drives both.
    if (auto bar = Alive(self->_progressBar)) {
        // Weak, so that a running fill does not keep the row alive through its own callback.
        const std::weak_ptr<DailyQuestItemView> weak = self;
        co_await bar->UpdateValue(
            static_cast<float>(progress) / static_cast<float>(target), self->_fillProgressTime, false,
            [weak, from, progress, start = bar->Value(),
             end = static_cast<float>(progress) / target](float value) {
                // Maps the bar's value back to a count. Going from 2 to 6 of 10, the bar runs from
                // 0.2 to 0.6; at 0.4, t is 0.5 and the text reads "4/10". Equal ends would divide
                // by zero and are left out.
                auto row = weak.lock();
                if (!row || end == start) return;
                const float t = std::clamp((value - start) / (end - start), 0.f, 1.f);
                row->_currentValue = from + static_cast<std::int32_t>(std::lround(t * (progress - from)));
                row->UpdateText();
            },
            token);
    }
    // Sets the exact final count, which also covers a row whose bar is gone and got no callbacks.
    self->_currentValue = progress;
    self->UpdateText();
    if (complete) {
        if (auto state = Alive(self->_state)) state->SetState(COMPLETED_STATE);
        if (auto animator = Alive(self->_checkAnimator)) animator->Play("check_appear");
    }
    // Releases the points, then waits for their animation, so the caller's wait covers the landing
    // as well as the fill.
    if (flight) {
        flight->TrySetResult();
        co_await Engine::Tasks::WithCancellation(
            context->GetAnimationSource(self->_manager->Config().PointItem), token);
    }
}

void DailyQuestThresholdView::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void DailyQuestThresholdView::SetViews(const Views& views) {
    _state = views.state;
    _value = views.value;
    _tooltipAnchor = views.tooltipAnchor;
    _animator = views.animator;
}

std::string DailyQuestThresholdView::State() const {
    auto state = _state.lock();
    return state ? state->State() : std::string();
}

// An instant update sets the state outright, in either direction, without animation. A live one
// only opens: the gift plays on the change from not reached to reached, so repeated live updates
// with the same result leave it alone. The last result is stored in both modes, which keeps a gift
// shown open at first from playing again.
void DailyQuestThresholdView::UpdateView(std::int32_t value, bool isReached,
                                         std::vector<Core::Interface::Items::PackPtr> reward, bool instant) {
    if (instant) {
        if (auto state = Alive(_state)) state->SetState(isReached ? OPENED_STATE : CLOSED_STATE);
    } else if (isReached && !_wasReached) {
        ++_giftsOpened;
        if (auto animator = Alive(_animator)) animator->Play("gift_open");
        if (auto state = Alive(_state)) state->SetState(OPENED_STATE);
    }
    if (auto text = Alive(_value)) text->SetText(std::to_string(value));
    _reward = std::move(reward);
    _wasReached = isReached;
}

// Shows the reward given by the latest UpdateView. Without a tooltip controller or a live anchor
// the tap does nothing.
void DailyQuestThresholdView::OnClick() {
    auto anchor = Alive(_tooltipAnchor);
    if (!_tooltips || !anchor) return;
    // The shipped bubble, with the reward in place of a line of text.
    auto model = std::make_shared<Core::UI::TooltipModel>(
        Core::UI::TooltipModel::BuildParameters(anchor, Core::UI::TooltipPosition::Above),
        Core::UI::TooltipModel::TextTooltipAddress);
    model->AddContent(
        std::make_shared<DailyQuestTooltipContentInjection>(_reward, nullptr, TooltipId, INT_MAX));
    _tooltips->Show(model);
}

}  // namespace Game::DailyQuest
