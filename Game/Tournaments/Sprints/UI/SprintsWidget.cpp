/*
 * Keeps the sprint's home widget in step with its model, the network and the player's place.
 * OnInitialize leaves a locked widget at rest; for an unlocked one it sets the state and starts
 * Observe, which polls until the model is gone, the result is reached or the token is cancelled.
 * OnSprintsStarted refreshes the same views when the race begins. Place changes go through
 * UpdatePosition, where _updatingPosition makes overlapping runs wait and the static _oldPosition
 * carries the last shown place between widgets. SetViews has to come before OnInitialize, which
 * writes into those views at once.
 */
#include "Game/Tournaments/Sprints/UI/SprintsWidget.h"

#include <algorithm>

#include "Core/Common/Time/Time.h"
#include "Core/Events/HandlerTable.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/TournamentEvent.h"

namespace Game::Tournaments::Sprints {

void SprintsWidget::DeclareHandlers(Core::Events::HandlerTable<SprintsWidget>& table) {
    table.On(TournamentEvent::INITIATED, &SprintsWidget::OnSprintsStarted, 0);
}

void SprintsWidget::Inject(Engine::Container::Injector& injector) {
    // Each of these services may be absent, so every use tests for null first.
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
}

void SprintsWidget::SetViews(const Views& views) {
    _timer = views.timer;
    _positionText = views.positionText;
    _positionBack = views.positionBack;
    _positionBacks = views.positionBacks;
    _states = views.states;
    _tooltipAnchor = views.tooltipAnchor;
    _animator = views.animator;
    _completeLevelLocaleKey = views.completeLevelLocaleKey;
    _completeLevelsLocaleKey = views.completeLevelsLocaleKey;
    // The inherited SetAnimator gets the animator too; the weak copy above is the one
    // UpdatePosition triggers.
    SetAnimator(views.animator);
}

// A live widget without its injection is neither active nor killed: it is not ready for events
// yet, but still counts as a listener.
bool SprintsWidget::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Injection() != nullptr;
}

bool SprintsWidget::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

// A disposed model counts as none, so callers need a single null check to cover a missing
// injection, a missing model and a disposed one.
std::shared_ptr<SprintsModel> SprintsWidget::Model() const {
    auto model = Injection() ? Injection()->Model() : nullptr;
    return model && !model->IsDisposed() ? model : nullptr;
}

bool SprintsWidget::Started() const {
    auto model = Model();
    return model && model->Status() != TournamentStatus::Unknown;
}

std::string SprintsWidget::State() const {
    auto states = _states.lock();
    return states ? states->State() : std::string();
}

std::string SprintsWidget::ShownPlace() const {
    auto text = _positionText.lock();
    return text ? text->GetText() : std::string();
}

std::shared_ptr<Engine::Render::Sprite> SprintsWidget::ShownBack() const {
    auto back = _positionBack.lock();
    return back ? back->GetSprite() : nullptr;
}

// Picks among the four unlocked states only; LOCKED_STATE is set in OnInitialize. Online but not
// started gives "active", offline and started gives "no_internet".
void SprintsWidget::SetState(bool reachable) {
    const bool started = Started();
    const char* state = reachable ? (started ? STARTED_STATE : ACTIVE_STATE)
                                  : (started ? NO_INTERNET_STATE : READY_NO_INTERNET_STATE);
    if (auto states = _states.lock()) states->SetState(state);
}

void SprintsWidget::UpdateNetworkStatus() {
    // Stored for OnSprintsStarted and Observe, which read it right after this call to decide
    // whether to ask for the place.
    _networkReachable = Engine::Device::Network::IsReachable();
    // Offline the widget looks locked.
    SetLock(!_networkReachable);
    SetState(_networkReachable);
}

void SprintsWidget::StartCountdown() {
    auto timer = _timer.lock();
    if (!timer) return;
    timer->CountdownOf(Model());
}

void SprintsWidget::ShowPlace(std::int32_t place) {
    if (auto text = _positionText.lock()) text->SetText(std::to_string(place));
    auto back = _positionBack.lock();
    // Without backs, last would be -1 and std::clamp would get an upper bound below its lower one,
    // which is undefined.
    if (!back || _positionBacks.empty()) return;
    const auto last = static_cast<std::int32_t>(_positionBacks.size()) - 1;
    // With five backs, place 7 clamps from 6 to index 4, the last back, while the text still reads
    // 7.
    back->SetSprite(_positionBacks[static_cast<std::size_t>(std::clamp(place - 1, 0, last))]);
}

Engine::Tasks::Task<> SprintsWidget::OnInitialize(Engine::Tasks::CancellationToken token) {
    _token = token;
    // A run cancelled during its pause leaves the flag set; uncleared, it would keep later runs
    // waiting in UpdatePosition.
    _updatingPosition = false;
    auto model = Model();
    if (!model) co_return;
    if (!model->IsUnlocked()) {
        if (auto states = _states.lock()) states->SetState(LOCKED_STATE);
        SetLock(true);
        // Neither the network check nor Observe starts here; UpdateNetworkStatus would overwrite
        // the locked state and, online, release the lock.
        co_return;
    }
    SetLock(false);
    if (Started()) {
        StartCountdown();
        // With true, a place that changed while no widget showed it first appears as the old one
        // for PositionPause, then changes.
        UpdatePosition(true).Forget();
    }
    UpdateNetworkStatus();
    Observe().Forget();
}

void SprintsWidget::OnSprintsStarted(TournamentEvent& event) {
    auto model = Model();
    // The event may concern another tournament; only this widget's own model matters.
    if (!model || event.Tournament() != model) return;
    // A locked widget stays locked until it is made again.
    if (!model->IsUnlocked()) return;
    UpdateNetworkStatus();
    if (_networkReachable) UpdatePosition(false).Forget();
    StartCountdown();
    Observe().Forget();
}

// The loops hold the widget weakly: a wait that outlives it must not keep its tree.
Engine::Tasks::Task<> SprintsWidget::Observe() {
    const std::weak_ptr<SprintsWidget> weak = SharedFromThis<SprintsWidget>();
    const auto token = _token;
    co_await Engine::Tasks::NextFrame(token);
    while (!token.IsCancellationRequested()) {
        auto self = weak.lock();
        auto model = self && Engine::Scene::IsAlive(self) ? self->Model() : nullptr;
        if (!model) co_return;
        // Refreshed before the result check, so the last pass still leaves the state matching the
        // network.
        self->UpdateNetworkStatus();
        if (model->Status() >= TournamentStatus::Result) co_return;
        if (self->_networkReachable && model->Status() != TournamentStatus::Unknown)
            self->UpdatePosition(false).Forget();
        // Both strong references are dropped before the delay; kept, they would hold the widget
        // and the model for another PollSeconds.
        self.reset();
        model.reset();
        co_await Engine::Tasks::Delay(PollSeconds, token);
    }
}

// Shows the player's place and, if it differs from the last one shown, plays the change. With
// _oldPosition 3 and a new place 1, wait shows 3 for 0.75 seconds, fires the trigger and then
// shows 1; without wait, 1 follows in the same step.
Engine::Tasks::Task<> SprintsWidget::UpdatePosition(bool wait) {
    const std::weak_ptr<SprintsWidget> weak = SharedFromThis<SprintsWidget>();
    const auto token = _token;
    while (_updatingPosition) {
        co_await Engine::Tasks::NextFrame(token);
        // Has to come before the loop tests the flag again, since that reads a member of a widget
        // that may have been destroyed during the frame.
        if (weak.expired()) co_return;
    }
    auto self = weak.lock();
    auto model = self->Model();
    if (!model) co_return;
    self->_updatingPosition = true;
    // Raised to at least 1, because 0 in _oldPosition means that no place has been shown yet.
    const std::int32_t place = std::max<std::int32_t>(1, model->GetPlayerActualPlace());
    model.reset();
    // The first place shown in the process has nothing to change from, so it appears without the
    // animation.
    if (_oldPosition != 0 && _oldPosition != place) {
        self->ShowPlace(_oldPosition);
        if (wait) {
            self.reset();
            // Cancelled here, the flag stays set until the next initialization clears it.
            co_await Engine::Tasks::Delay(PositionPause, token);
            // The widget was released for the pause and may be gone; then _oldPosition keeps the
            // old value, so the next widget can still play the change.
            self = weak.lock();
            if (!self) co_return;
        }
        if (auto animator = self->_animator.lock(); animator && Engine::Scene::IsAlive(animator))
            animator->SetTrigger(POSITION);
    }
    _oldPosition = place;
    self->ShowPlace(place);
    self->_updatingPosition = false;
}

Core::Interface::Localization::LocalizationText SprintsWidget::LockedHint() const {
    auto model = Model();
    const int level = _progression ? _progression->GlobalLevelID() : 0;
    // Unlocking at level 20 with the player at 17 leaves 3 and the plural text; at 19 it leaves 1
    // and the singular. Without a progression manager the level counts as 0, so all 20 are
    // missing.
    const int missing = (model ? model->Sprints().CoreLevelToUnlock() : 0) - level;
    return Core::Interface::Localization::LocalizationText(
        missing > 1 ? _completeLevelsLocaleKey : _completeLevelLocaleKey,
        std::vector<Core::Interface::Localization::LocalizationParameter>{missing});
}

void SprintsWidget::OnClick() {
    // The locker shows its own notice.
    if (_locker && _locker->Check()) return;
    auto model = Model();
    if (!model) return;
    if (model->IsUnlocked()) {
        // Asked afresh, since _networkReachable can be as old as the last poll.
        if (Engine::Device::Network::IsReachable()) {
            model->OnWidgetClick();
        } else if (_windows) {
            _windows->Show(std::make_shared<Core::UI::AlertWindowModel>(
                "nointernet.header", "nointernet.text", std::make_shared<Core::UI::NoConnectionAlertIcon>()));
        }
        return;
    }
    if (!_tooltips) return;
    auto anchor = _tooltipAnchor.lock();
    // Falls back to the widget's own transform when the anchor is gone, so the hint still has a
    // place to attach.
    Core::UI::TooltipParameters parameters(anchor ? anchor : GetTransform(), Core::UI::TooltipPosition::Right,
                                           1200, 0, 3.f);
    _tooltips->Show(Core::UI::TooltipModel::CreateTextTooltip(std::move(parameters), LockedHint()));
}

}  // namespace Game::Tournaments::Sprints
