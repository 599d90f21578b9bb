/*
 * Fills the rows of the winstreak ladder and the panel of the checkpoint being climbed, and opens
 * their reward tooltips on click. The two row views copy their checkpoint data in Initialize,
 * while the panel holds the model weakly and looks the checkpoint up when needed. SetViews has to
 * come before Initialize, which writes straight into the views; most of these are optional and
 * skipped when null. In the panel, the instant and the animated update share the same win count
 * and text format, so both end on the same display.
 */
#include "Game/Winstreak/UI/WinstreakLadderViews.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Common/Time/Time.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "Game/Winstreak/UI/WinstreakTooltip.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

// The tooltip controller is optional: when none is found, the click handler does nothing.
void WinstreakCheckpointView::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void WinstreakCheckpointView::OnRewardClick() {
    if (_tooltips)
        WinstreakTooltips::Show(*_tooltips, _views.tooltipAnchor, Core::UI::TooltipPosition::Right,
                                WinstreakTooltips::Packs(_data), _views.tooltip);
}

// Sets the number, tick and box for both outcomes, so the same view can be initialized again with
// another state. The data is kept for the tooltip.
void WinstreakCheckpointView::Initialize(int milestoneIndex, const CheckpointData& data, bool reached) {
    _data = data;
    if (_views.milestone) {
        _views.milestone->SetText(std::to_string(milestoneIndex));
        _views.milestone->GetGameObject()->SetActive(!reached);
    }
    if (_views.tick) _views.tick->SetActive(reached);
    if (_views.box) _views.box->SetActive(!reached);
}

// Ends in the same look as Initialize with reached set, and fires the animator's trigger as well.
// The alive check matters because a shared pointer can still hold a component whose object was
// destroyed.
void WinstreakCheckpointView::Reach() {
    if (_views.animator && Engine::Scene::IsAlive(_views.animator)) _views.animator->SetTrigger(ACTIVE);
    if (_views.milestone) _views.milestone->GetGameObject()->SetActive(false);
    if (_views.box) _views.box->SetActive(false);
    if (_views.tick) _views.tick->SetActive(true);
}

// The tick's own active flag is the only record of this state, so a view without a tick reports
// false even after Reach().
bool WinstreakCheckpointView::Reached() const {
    return _views.tick && _views.tick->ActiveSelf();
}

void WinstreakFinishView::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void WinstreakFinishView::OnClick() {
    if (_tooltips)
        WinstreakTooltips::Show(*_tooltips, _views.tooltipAnchor, Core::UI::TooltipPosition::Right,
                                WinstreakTooltips::Packs(_data), _views.tooltip);
}

// Unlike a checkpoint row, the finish keeps its number visible; the caller decides whether the
// best-score mark shows.
void WinstreakFinishView::Initialize(int milestoneIndex, const CheckpointData& data, bool bestScore) {
    _data = data;
    if (_views.milestone) _views.milestone->SetText(std::to_string(milestoneIndex));
    if (_views.bestScore) _views.bestScore->SetActive(bestScore);
}

bool WinstreakFinishView::BestScoreShown() const {
    return _views.bestScore && _views.bestScore->ActiveSelf();
}

void WinstreakMainCurrentCheckpointInfoView::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void WinstreakMainCurrentCheckpointInfoView::OnRewardClick() {
    auto model = _model.lock();
    const auto* checkpoints = model ? model->Checkpoints() : nullptr;
    // Only the upper bound is tested, because UpdateCheckpoint never stores a negative index. An
    // empty list stops here too, as 0 >= 0.
    if (!_tooltips || !checkpoints || _checkpoint >= static_cast<int>(checkpoints->size())) return;
    WinstreakTooltips::Show(*_tooltips, _views.tooltipAnchor, Core::UI::TooltipPosition::Below,
                            WinstreakTooltips::Packs((*checkpoints)[static_cast<std::size_t>(_checkpoint)]),
                            _views.tooltip);
}

void WinstreakMainCurrentCheckpointInfoView::Initialize(const std::shared_ptr<WinstreakModel>& model) {
    // Stored before UpdateCheckpoint runs, since that method reads the checkpoints through this
    // pointer. A null model leaves the display as it was.
    _model = model;
    if (!model) return;
    UpdateCheckpoint(model->Record()->LastCheckpoint(), model->Record()->LastStreak());
    if (_views.timer) {
        _views.timer->CountdownOf(model);
    }
}

// Never returns less than 1, so callers can divide by it. It falls back to 1 when the model is
// gone or has no checkpoints.
int WinstreakMainCurrentCheckpointInfoView::WinCount() const {
    auto model = _model.lock();
    const auto* checkpoints = model ? model->Checkpoints() : nullptr;
    if (!checkpoints || checkpoints->empty()) return 1;
    const auto index =
        static_cast<std::size_t>(std::clamp(_checkpoint, 0, static_cast<int>(checkpoints->size()) - 1));
    return std::max(1, (*checkpoints)[index].WinCount());
}

void WinstreakMainCurrentCheckpointInfoView::ShowCount(int streak) const {
    if (_views.progressText) _views.progressText->SetText(fmt::format("{0}/{1}", streak, WinCount()));
}

// Jumps to a checkpoint without animation. With 4 checkpoints and a last one of 5 wins, checkpoint
// 4 is past the end, so index 3 is shown as "5/5" with a full bar. With no checkpoints at all the
// result is "1/1".
void WinstreakMainCurrentCheckpointInfoView::UpdateCheckpoint(int checkpoint, int streak) {
    auto model = _model.lock();
    const int count = model ? model->CheckpointCount() : 0;
    if (checkpoint >= count) {
        // Past the finish the last checkpoint shows full.
        _checkpoint = std::max(count - 1, 0);
        // WinCount() reads _checkpoint, so the index has to be set first.
        _currentStreak = WinCount();
    } else {
        _checkpoint = std::max(checkpoint, 0);
        _currentStreak = streak;
    }
    ShowCount(_currentStreak);
    if (_views.progressBar)
        _views.progressBar->UpdateValue(static_cast<float>(_currentStreak) / static_cast<float>(WinCount()));
}

// Runs the bar and the number side by side for the same duration and finishes when both are done.
// Going from 1 to 3 wins of 4, the bar moves to 0.75 while the rounded text steps through "1/4",
// "2/4" and "3/4". The shown checkpoint does not change here.
Engine::Tasks::Task<> WinstreakMainCurrentCheckpointInfoView::UpdateProgress(int to, float duration) {
    // Keeps the view's memory valid while the coroutine is suspended, even if its object is
    // destroyed meanwhile.
    auto self = SharedFromThis<WinstreakMainCurrentCheckpointInfoView>();
    const float wins = static_cast<float>(self->WinCount());
    std::vector<Engine::Tasks::Task<>> parts;
    if (self->_views.progressBar)
        parts.push_back(
            self->_views.progressBar->UpdateValue(static_cast<float>(to) / wins, duration, false));
    // The tween gets a weak pointer, so its callback does not keep the view alive.
    const std::weak_ptr<WinstreakMainCurrentCheckpointInfoView> weak = self;
    auto count = Engine::Tween::Tweens::FromTo<float>(
        [weak](float value) {
            if (auto view = weak.lock(); view && Engine::Scene::IsAlive(view))
                view->ShowCount(static_cast<int>(std::lround(value)));
        },
        static_cast<float>(self->_currentStreak), static_cast<float>(to), duration);
    parts.push_back(count->AwaitCompletion());
    co_await Engine::Tasks::WhenAll(std::move(parts));
    // The object may have been destroyed during the wait, so nothing is written to it in that
    // case.
    if (!Engine::Scene::IsAlive(self)) co_return;
    // Stored only once both parts are done; until then it holds the value the count started from.
    self->_currentStreak = to;
    self->ShowCount(to);
}

}  // namespace Game::Winstreak
