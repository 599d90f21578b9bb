/*
 * Draws the quest window as the player last saw it and then plays what has changed since.
 * ShowInitiation sets the bar to the saved value and spawns the rows; ShowCompletion starts the
 * progress sequence, in which rows animate first and the bar follows, pausing at each reward
 * screen. _currentValue is the number written beside the bar, while the profile keeps the value
 * reached, so that a later opening goes on from there. The coroutines hold the window by a strong
 * reference while they wait, and the views are held weakly.
 */
#include "Game/DailyQuest/DailyQuestWindow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Core/Common/Time/Time.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestItemView.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestTask.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"
#include "Game/DailyQuest/DailyQuestTracker.h"

namespace Game::DailyQuest {

namespace {

// A time that has already run out is shown as zero.
std::string ShortDuration(std::int64_t seconds) {
    return Core::Common::Time::Format(std::max<std::int64_t>(seconds, 0),
                                      Core::Common::TimeFormat::d_h_m_s_short, " ");
}

}  // namespace

// Only the manager is required and used without a check. The other services may be absent, so each
// use of them tests for null.
void DailyQuestWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _manager = injector.Get<DailyQuestMetaManager>();
    _tasks = injector.TryGet<DailyQuestTaskManager>();
    _tracker = injector.TryGet<DailyQuestTracker>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

void DailyQuestWindow::SetViews(const Views& views) {
    _quests = views.quests;
    _resetTimer = views.resetTimer;
    _scrollRect = views.scrollRect;
    _scrollBottomMask = views.scrollBottomMask;
    _dailyProgressBar = views.dailyProgressBar;
    _progressBarAnimator = views.progressBarAnimator;
    _dailyProgressBarValue = views.dailyProgressBarValue;
    // Marker i belongs to reward threshold i, so the order given here matters.
    _thresholdViews.assign(views.thresholdViews.begin(), views.thresholdViews.end());
    _fillProgressTime = views.fillProgressTime;
    _progressSound = views.progressSound;
}

void DailyQuestWindow::OnBackButton() {
    if (!_inAnimation) Window::OnBackButton();
}

void DailyQuestWindow::OnVeilClick() {
    if (!_inAnimation) Window::OnVeilClick();
}

void DailyQuestWindow::OnCloseClick() {
    if (!_inAnimation) Window::OnCloseClick();
}

void DailyQuestWindow::OnInfoClick() {
    if (!_inAnimation && _windows) _windows->Show(std::make_shared<DailyQuestInfoWindowModel>());
}

std::string DailyQuestWindow::BarText() const {
    auto text = _dailyProgressBarValue.lock();
    return text ? text->GetText() : std::string();
}

// Markers already gone are left out, so a position in the result matches the threshold's index
// only while all of them live.
std::vector<std::shared_ptr<DailyQuestThresholdView>> DailyQuestWindow::Thresholds() const {
    std::vector<std::shared_ptr<DailyQuestThresholdView>> views;
    for (const auto& view : _thresholdViews)
        if (auto held = view.lock()) views.push_back(held);
    return views;
}

// Writes _currentValue, so callers set that first. SetBar moves only the fill and leaves this text
// alone.
void DailyQuestWindow::UpdateText() {
    if (auto text = _dailyProgressBarValue.lock())
        text->SetText(fmt::format("{}/{}", _currentValue, _manager->Config().PointsCap));
}

// The fill is a share of the cap: 50 points of 100 give 0.5. A cap below 1 is taken as 1, which
// avoids a division by zero.
void DailyQuestWindow::SetBar(std::int32_t value) {
    if (auto bar = _dailyProgressBar.lock())
        bar->UpdateValue(static_cast<float>(value) /
                         static_cast<float>(std::max(1, _manager->Config().PointsCap)));
}

void DailyQuestWindow::UpdateThreshold(std::size_t index, bool instant) {
    const auto& thresholds = _manager->Config().RewardThresholds;
    // Thresholds beyond the views are not drawn.
    if (index >= thresholds.size() || index >= _thresholdViews.size()) return;
    if (auto view = _thresholdViews[index].lock()) {
        // Each gift sits on the bar at its share of the cap.
        const float at = std::clamp(static_cast<float>(thresholds[index].Value) /
                                        static_cast<float>(std::max(1, _manager->Config().PointsCap)),
                                    0.f, 1.f);
        if (auto rect = view->GetGameObject()->GetRectTransform()) {
            // Equal anchors pin the marker to one point of its parent at any width. A threshold of
            // 40 with a cap of 100 sits at 0.4, and one above the cap sits at the right end.
            rect->SetAnchorMin({at, 0.5f});
            rect->SetAnchorMax({at, 0.5f});
        }
        view->UpdateView(thresholds[index].Value, _manager->IsThresholdReached(static_cast<int>(index)),
                         thresholds[index].Reward, instant);
    }
}

// Markers without a threshold are switched off: with five markers and three thresholds, indexes 3
// and 4 are hidden.
void DailyQuestWindow::UpdateThresholds(bool instant) {
    for (std::size_t i = 0; i < _thresholdViews.size(); ++i) {
        if (i < _manager->Config().RewardThresholds.size()) {
            UpdateThreshold(i, instant);
        } else if (auto view = _thresholdViews[i].lock()) {
            view->GetGameObject()->SetActive(false);
        }
    }
}

Engine::Tasks::Task<> DailyQuestWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyQuestWindow>();
    auto manager = self->_manager;
    // The saved value and not today's points: the difference is what AnimateProgress plays once
    // the window is open.
    self->_currentValue = manager->Profile()->DayProgressLastValue();
    self->UpdateThresholds(true);
    std::vector<std::shared_ptr<QuestModel>> models;
    if (self->_tasks) models = self->_tasks->LoadQuests();
    // News first (a quest not yet shown complete), then the cheapest.
    std::stable_sort(models.begin(), models.end(), [&manager](const auto& a, const auto& b) {
        // Old news is a complete quest whose last shown progress equals its progress. Everything
        // else goes first, unfinished quests included, and each group runs by rising reward. An
        // old quest worth 20 therefore stands below an unfinished one worth 30; equal rewards keep
        // the order of LoadQuests.
        const bool shownA = a->IsCompleted() && a->GetProgress() == a->GetLastProgress();
        const bool shownB = b->IsCompleted() && b->GetProgress() == b->GetLastProgress();
        if (shownA != shownB) return !shownA;
        return manager->GetReward(*a) < manager->GetReward(*b);
    });
    if (auto timer = self->_resetTimer.lock()) {
        const std::weak_ptr<DailyQuestMetaManager> weak = manager;
        // The timer gets a function, so the time left can be read anew. It holds the manager
        // weakly, so a running timer does not keep the manager alive; once that is gone the time
        // reads 0.
        timer->Countdown(
            [weak]() -> std::int64_t {
                auto held = weak.lock();
                return held ? held->GetResetEstimatedTime() : 0;
            },
            &ShortDuration);
    }
    self->SetBar(self->_currentValue);
    self->UpdateText();
    if (auto list = self->_quests.lock())
        co_await list->Spawn<std::shared_ptr<QuestModel>, DailyQuestItemView>(models, token);
    // The base opening comes last, when the bar, the text and the rows are already in place.
    co_await self->Window::ShowInitiation(token);
}

Engine::Tasks::Task<> DailyQuestWindow::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyQuestWindow>();
    co_await self->Window::ShowCompletion(token);
    auto rect = self->_scrollRect.lock();
    auto viewport = rect ? rect->Viewport() : nullptr;
    auto content = rect ? rect->Content() : nullptr;
    // The content scrolls unless the viewport is at least 50 units taller. Content of 300 scrolls
    // in a viewport of 340, since 340 < 350, but not in one of 350. Without a viewport or content
    // there is no scrolling, and the bottom mask follows the same choice.
    const bool scroll = viewport && content && viewport->Height() < content->Height() + 50.f;
    if (rect) rect->SetEnabled(scroll);
    if (auto mask = self->_scrollBottomMask.lock()) mask->SetActive(scroll);
    auto model = self->Model();
    const bool isAuto = model && model->IsAuto();
    // Openings by the user are reported as well, with false.
    self->_manager->RegisterAutoShow(isAuto);
    // Not awaited, because the sequence can wait on several reward screens and the window's
    // showing must not wait with it. AnimateProgress therefore handles its exceptions itself.
    self->AnimateProgress().Forget();
    if (self->_tracker) self->_tracker->Track("daily_quest_display", isAuto ? "auto" : "user");
}

Engine::Tasks::Task<> DailyQuestWindow::HideInitiation(Engine::Tasks::CancellationToken token) {
    // Hidden as the window starts to leave, so a bubble does not stay up over a marker that is
    // going away.
    if (_tooltips) _tooltips->Hide();
    return Window::HideInitiation(std::move(token));
}

Engine::Tasks::Task<> DailyQuestWindow::AnimateProgress() {
    auto self = SharedFromThis<DailyQuestWindow>();
    auto model = self->Model();
    self->_inAnimation = true;
    try {
        // Uses the model's token and not the one given to ShowCompletion, as the sequence runs on
        // after the showing has ended.
        co_await self->AnimateProgressInternal(model ? model->CancellationToken()
                                                     : Engine::Tasks::CancellationToken::None());
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[DailyQuest] The window's progress stopped: {}", error.what()));
    }
    // Reached after success, cancellation and a logged error alike; a flag left set would keep
    // back, veil and close ignored.
    self->_inAnimation = false;
}

// Decides whether AnimateProgressInternal goes round again. Inactive rows and rows without a model
// do not count.
bool DailyQuestWindow::AnyRowDirty() const {
    auto list = _quests.lock();
    if (!list) return false;
    for (const auto& row : list->ActiveInstances<DailyQuestItemView>())
        if (row->IsActive() && row->Model() && row->Model()->IsDirty()) return true;
    return false;
}

// The active rows play side by side, and the returned task ends when all of them have.
Engine::Tasks::Task<> DailyQuestWindow::AnimateProgressTasks(Engine::Tasks::CancellationToken token) {
    std::vector<Engine::Tasks::Task<>> rows;
    if (auto list = _quests.lock())
        for (const auto& row : list->ActiveInstances<DailyQuestItemView>())
            if (row->IsActive()) rows.push_back(row->AnimateProgress(token));
    return Engine::Tasks::WhenAll(std::move(rows));
}

Engine::Tasks::Task<> DailyQuestWindow::AnimateProgressInternal(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyQuestWindow>();
    auto manager = self->_manager;
    do {
        // Read before the rows run, since they may collect quests and raise the points. With 20
        // before and a quest of 30 collected, the bar then fills from 20 to 50.
        const auto old = manager->GetDailyPoints();
        co_await self->AnimateProgressTasks(token);
        co_await Engine::Tasks::Delay(0.1, token);
        const auto points = manager->GetDailyPoints();
        const auto last = manager->Profile()->DayProgressLastValue();
        if (old < points) {
            co_await self->AnimateProgressBar(old, token);
        } else if (last >= points) {
            // The bar was last shown at these points or more, so it is set without a fill.
            self->SetBar(points);
            self->UpdateThresholds(false);
        } else {
            // Points earned while the window was closed.
            co_await self->AnimateProgressBar(last, token);
        }
    } while (self->AnyRowDirty());
}

// Fills the bar in legs, one for each threshold not yet granted, and each leg ends at its
// threshold or at the points, whichever is lower. From 0 with 50 points and thresholds 20, 40 and
// 100, the legs run 0 to 20, 20 to 40 and 40 to 50.
Engine::Tasks::Task<> DailyQuestWindow::AnimateProgressBar(std::int32_t initial,
                                                           Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DailyQuestWindow>();
    auto manager = self->_manager;
    // Read once, so points gained during the fill do not move its end.
    const auto points = manager->GetDailyPoints();
    const auto cap = static_cast<float>(std::max(1, manager->Config().PointsCap));
    self->_currentValue = initial;
    const auto& thresholds = manager->Config().RewardThresholds;
    // The granted index is also the index of the next threshold to grant: after two grants it is 2
    // and the loop starts at the third. A negative index starts at 0.
    for (auto i = static_cast<std::size_t>(std::max(0, manager->GetDailyRewardGrantedIndex()));
         i < thresholds.size(); ++i) {
        const auto value = thresholds[i].Value;
        const auto target = std::min(value, points);
        // A bar standing exactly on the target is not skipped, so a threshold that was reached but
        // not granted still gets its turn.
        if (self->_currentValue > target) continue;
        if (auto animator = self->_progressBarAnimator.lock()) animator->Play("Effect");
        if (self->_audio && self->_progressSound.HasGuid()) self->_audio->PlaySound(self->_progressSound, {});
        if (auto bar = self->_dailyProgressBar.lock()) {
            const auto from = self->_currentValue;
            // The callback belongs to the bar's animation and may not keep the window alive.
            const std::weak_ptr<DailyQuestWindow> weak = self;
            const float start = static_cast<float>(from) / cap;
            const float end = static_cast<float>(target) / cap;
            co_await bar->UpdateValue(
                end, self->_fillProgressTime, false,
                [weak, from, target, start, end](float fill) {
                    auto window = weak.lock();
                    // A leg of no length would divide by zero below; its text is written after the
                    // fill.
                    if (!window || end == start) return;
                    // Turns the fill back into points. On a leg from 20 to 40 of 100, a fill of
                    // 0.3 gives t = 0.5 and the text shows 30.
                    const float t = std::clamp((fill - start) / (end - start), 0.f, 1.f);
                    window->_currentValue =
                        from + static_cast<std::int32_t>(std::lround(t * (target - from)));
                    window->UpdateText();
                },
                token);
        }
        // Sets the exact end of the leg, also when the bar is gone and no callback has run.
        self->_currentValue = target;
        self->UpdateText();
        // Saved after each leg and before the grant, so a window closed at this point opens next
        // time at this value.
        manager->Profile()->SetDayProgressLastValue(target);
        // Whether the gift is reached is judged by this leg's target, as the grant comes later.
        if (i < self->_thresholdViews.size())
            if (auto view = self->_thresholdViews[i].lock())
                view->UpdateView(value, target >= value, thresholds[i].Reward, false);
        co_await Engine::Tasks::Delay(0.2, token);
        // A window torn down meanwhile stops here: no further threshold is granted from it.
        if (auto screen = manager->TryGrantThresholdReward())
            co_await Engine::Tasks::WithCancellation(screen->HideCompletion(), token);
        // Draws the marker once more from the manager's state after the grant, this time without
        // animation.
        self->UpdateThreshold(i, true);
        // The points ran out before this threshold, so the later ones have nothing to fill.
        if (points < value) break;
    }
}

}  // namespace Game::DailyQuest
