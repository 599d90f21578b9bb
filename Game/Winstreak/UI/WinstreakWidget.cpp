/*
 * Drives the home widget of the win streak: its fill, checkpoint number, notification badge,
 * countdown and lock state. OnInitialize draws the progress the widget last showed, and the
 * completion of a transition starts Animate, which stores the current progress in the record and
 * plays the change. Progress is one float whose whole part is the checkpoint and whose fraction is
 * the way to the next, so 3.5 is halfway from checkpoint 3 to 4. The start and claim events
 * refresh the badge in between. SetViews supplies the views, and the code skips those that are
 * missing or gone.
 */
#include "Game/Winstreak/UI/WinstreakWidget.h"

#include <cmath>

#include "Core/Common/Time/Time.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/GameState/TransitionEvent.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Winstreak/WinstreakEvent.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

namespace {

// Keeps the part after the point: 2.75 gives 0.75, and an exact 3.0 gives 0, so a checkpoint just
// reached shows an empty bar.
float Fraction(float value) {
    return std::fmod(value, 1.f);
}

}  // namespace

// Builds a state machine with one layer. The lock is a bool that holds its state until it is
// cleared, while progress and position are triggers whose states return to Idle by exit time,
// without a condition.
std::shared_ptr<Engine::Animation::AnimatorController> WinstreakWidget::Controller() {
    using namespace Engine::Animation;
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{LOCKED, AnimatorParameterType::Bool, 0.f},
                              {PROGRESS, AnimatorParameterType::Trigger, 0.f},
                              {POSITION, AnimatorParameterType::Trigger, 0.f}};
    const auto state = [](const char* name, float seconds) {
        AnimatorState made;
        made.name = name;
        // A length of zero leaves the state without a clip, as for Idle and LOCKED. The position
        // clip is dereferenced below, so PositionPause has to stay above zero.
        if (seconds > 0.f) made.clip = AnimationClip{name, seconds, false, {}};
        return made;
    };
    const auto when = [](std::string from, std::string to, std::string parameter, bool exit,
                         AnimatorCondition::Mode mode = AnimatorCondition::Mode::If) {
        AnimatorTransition transition;
        transition.from = std::move(from);
        transition.to = std::move(to);
        if (!parameter.empty()) transition.conditions.push_back({std::move(parameter), mode, 0.f});
        transition.hasExitTime = exit;
        return transition;
    };
    // The face punches up and back as the checkpoint number moves on; it is done within the
    // pause, before the next fill begins.
    auto position = state(POSITION, PositionPause);
    const AnimationCurve punch{{0.f, 1.f}, {PositionPause * 0.4f, 1.12f}, {PositionPause, 1.f}};
    // The tracks must be set before the layer's state list is built, since the list takes a copy
    // of position.
    position.clip->tracks = {{"Face", AnimatedProperty::LocalScaleX, punch},
                             {"Face", AnimatedProperty::LocalScaleY, punch}};
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {state("Idle", 0.f), state(LOCKED, 0.f), state(PROGRESS, FillSeconds), position};
    layer.transitions = {when("Idle", LOCKED, LOCKED, false),
                         when(LOCKED, "Idle", LOCKED, false, AnimatorCondition::Mode::IfNot),
                         when("", PROGRESS, PROGRESS, false),
                         when("", POSITION, POSITION, false),
                         when(PROGRESS, "Idle", "", true),
                         when(POSITION, "Idle", "", true)};
    controller->layers.push_back(layer);
    return controller;
}

void WinstreakWidget::DeclareHandlers(Core::Events::HandlerTable<WinstreakWidget>& table) {
    table.On(Core::Interface::GameState::TransitionEvent::HIDE_COMPLETION, &WinstreakWidget::OnTransitionEnd)
        .On(WinstreakEvent::STARTED, &WinstreakWidget::OnWinstreakStarted)
        .On(WinstreakEvent::REWARD_CLAIMED, &WinstreakWidget::OnRewardClaimed);
}

void WinstreakWidget::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
}

void WinstreakWidget::SetViews(const Views& views) {
    _fill = views.fill;
    _notification = views.notification;
    _notificationText = views.notificationText;
    _timer = views.timer;
    _checkpointText = views.checkpointText;
    _states = views.states;
    _animator = views.animator;
    _completeLevelLocaleKey = views.completeLevelLocaleKey;
    _completeLevelsLocaleKey = views.completeLevelsLocaleKey;
}

// Inactive until the injection is set, because Model returns null before that and the handlers
// would have nothing to read.
bool WinstreakWidget::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Injection() != nullptr;
}

bool WinstreakWidget::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

std::shared_ptr<WinstreakModel> WinstreakWidget::Model() const {
    return Injection() ? Injection()->Model() : nullptr;
}

void WinstreakWidget::SetFill(float value) {
    if (auto fill = _fill.lock()) fill->SetFillAmount(value);
}

// Locking the pointer only proves that the memory is still held; a destroyed animator can still be
// referenced elsewhere, hence the second check.
void WinstreakWidget::SetLocked(bool locked) const {
    if (auto animator = _animator.lock(); animator && Engine::Scene::IsAlive(animator))
        animator->SetBool(LOCKED, locked);
}

void WinstreakWidget::Fire(const char* trigger) const {
    if (auto animator = _animator.lock(); animator && Engine::Scene::IsAlive(animator))
        animator->SetTrigger(trigger);
}

void WinstreakWidget::StartCountdown() {
    auto timer = _timer.lock();
    if (!timer) return;
    timer->CountdownOf(Model());
}

Engine::Tasks::Task<> WinstreakWidget::OnInitialize(Engine::Tasks::CancellationToken) {
    auto model = Model();
    if (!model) co_return;
    // The label names the next checkpoint, so a record at 0 shows 1.
    if (auto text = _checkpointText.lock())
        text->SetText(std::to_string(model->Record()->CurrentCheckpoint() + 1));
    SetFill(Fraction(model->Record()->ProgressVisual()));
    auto states = _states.lock();
    // Locked is tested first, so it wins over a started record. Here only the locked and started
    // branches run the countdown; an unlocked streak that has not started gets it later, from
    // OnWinstreakStarted.
    if (!model->IsUnlocked()) {
        if (states) states->SetState(LOCKED_STATE);
        StartCountdown();
        SetLocked(true);
    } else if (model->Started()) {
        if (states) states->SetState(STARTED_STATE);
        StartCountdown();
    } else if (states) {
        states->SetState(ACTIVE_STATE);
    }
    // The badge first counts what the widget last showed; the animation brings it up to date.
    UpdateNotification(static_cast<int>(model->Record()->ProgressVisual()));
}

// The hint carries the number of levels still missing and picks its wording by it: unlocking at 20
// from level 18 gives 2 and the plural key, from 19 it gives 1 and the singular key. Without a
// progression manager the level counts as 0.
Core::Interface::Localization::LocalizationText WinstreakWidget::LockedHint() const {
    auto model = Model();
    const int level = _progression ? _progression->GlobalLevelID() : 0;
    const int missing = (model ? model->Config().CoreLevelToUnlock() : 0) - level;
    return Core::Interface::Localization::LocalizationText(
        missing > 1 ? _completeLevelsLocaleKey : _completeLevelLocaleKey,
        std::vector<Core::Interface::Localization::LocalizationParameter>{missing});
}

void WinstreakWidget::OnClick() {
    if (_locker && _locker->Check()) return;
    auto model = Model();
    if (!model) return;
    if (model->IsUnlocked()) {
        model->Show();
        return;
    }
    if (!_tooltips) return;
    Core::UI::TooltipParameters parameters(GetTransform(), Core::UI::TooltipPosition::Right, 1200, 0, 3.f);
    _tooltips->Show(Core::UI::TooltipModel::CreateTextTooltip(std::move(parameters), LockedHint()));
}

// The level is passed in rather than read from the record, so that Animate can raise the count
// step by step. An unlocked streak that has not started shows an exclamation mark instead of a
// count.
void WinstreakWidget::UpdateNotification(int level) {
    auto model = Model();
    auto badge = _notification.lock();
    auto text = _notificationText.lock();
    if (!model || !badge) return;
    if (!model->IsUnlocked()) {
        badge->SetActive(false);
    } else if (model->Started()) {
        // Counts the checkpoints past LastCheckpoint: level 5 with 3 recorded there shows 2. At 0
        // the text is still written but the badge is hidden.
        const int unseen = level - model->Record()->LastCheckpoint();
        if (text) text->SetText(std::to_string(unseen));
        badge->SetActive(unseen > 0);
    } else {
        if (text) text->SetText("!");
        badge->SetActive(true);
    }
}

void WinstreakWidget::OnWinstreakStarted() {
    auto model = Model();
    if (!model) return;
    if (auto states = _states.lock()) states->SetState(STARTED_STATE);
    StartCountdown();
    UpdateNotification(model->Record()->CurrentCheckpoint());
    SetLocked(false);
}

void WinstreakWidget::OnRewardClaimed() {
    if (auto model = Model()) UpdateNotification(model->Record()->CurrentCheckpoint());
}

void WinstreakWidget::OnTransitionEnd() {
    // Not awaited. If another transition ends while this one plays and progress has not moved
    // since, the new call finds the stored value equal to the current one and only refreshes the
    // badge.
    Animate().Forget();
}

Engine::Tasks::Task<> WinstreakWidget::TweenFill(float to) {
    auto self = SharedFromThis<WinstreakWidget>();
    auto fill = self->_fill.lock();
    if (!fill) co_return;
    const std::weak_ptr<Engine::UI::Image> weak = fill;
    const float from = fill->FillAmount();
    auto tween = Engine::Tween::Tweens::To([from] { return from; },
                                           [weak](float value) {
                                               if (auto held = weak.lock()) held->SetFillAmount(value);
                                           },
                                           to, FillSeconds);
    co_await tween->AwaitCompletion(self->DestroyCancellationToken());
}

Engine::Tasks::Task<> WinstreakWidget::Animate() {
    auto self = SharedFromThis<WinstreakWidget>();
    auto model = self->Model();
    if (!model) co_return;
    const auto& record = model->Record();
    const float current =
        static_cast<float>(record->CurrentCheckpoint()) + model->GetCurrentCheckpointProgress();
    const float last = record->ProgressVisual();
    if (Engine::Scene::Mathf::NearlyEqual(current, last)) {
        self->UpdateNotification(record->CurrentCheckpoint());
        co_return;
    }
    // Stored before it plays, so that it plays once.
    record->SetProgressVisual(current);
    self->SetFill(Fraction(current));
    // Counts the whole checkpoints crossed: from 2.5 to 4.25 whole is 2 and delta is 2, so the
    // loop plays two steps and counts the badge from level 3, then 4. Within one checkpoint delta
    // is 0, and after a drop it can be negative; both skip the loop.
    const int whole = static_cast<int>(std::trunc(last));
    const int delta = static_cast<int>(std::trunc(current)) - whole;
    for (int step = 0; step < delta; ++step) {
        self->Fire(PROGRESS);
        co_await self->TweenFill(1.f);
        self->Fire(POSITION);
        // Waits out the face punch, whose clip lasts the same PositionPause, before the bar is
        // emptied for the next step.
        co_await Engine::Tasks::Delay(PositionPause, self->DestroyCancellationToken());
        self->UpdateNotification(step + whole + 1);
        self->SetFill(0.f);
    }
    // Covers the runs where the loop played no step, and reads the record afresh in case it moved
    // during the awaits.
    self->UpdateNotification(record->CurrentCheckpoint());
    if (auto text = self->_checkpointText.lock())
        text->SetText(std::to_string(record->CurrentCheckpoint() + 1));
    co_await self->TweenFill(Fraction(current));
}

}  // namespace Game::Winstreak
