/*
 * Runs one sprint race from its introduction to its reward. A start comes from the queue or from a
 * click on the widget; Introduce then shows the welcome window, starts the run and opens the race
 * window. ObserveLeaderboard repeats UpdateLeaderboard until the race is decided,
 * TryCompleteSprint queues the result action, and CalculateReward finds what is to be handed out.
 * The result state named by the visual settings gates the queued start and the reward, so
 * OnGameStateChanged takes up there what had to wait. The coroutines hold the model by a shared
 * pointer across their waits.
 */
#include "Game/Tournaments/Sprints/SprintsModel.h"

#include <algorithm>

#include "Core/Common/Collections/CollectionExtensions.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Leaderboards/ILeaderboardModel.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/LoadableContent/LoadableTournament.h"
#include "Game/Tournaments/Sprints/SprintsActions.h"
#include "Game/Tournaments/Sprints/SprintsRace.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"

namespace Game::Tournaments::Sprints {

using Game::Interface::GameFlow::WidgetProviderEvent;

// Config and params are passed on without a move because both are read again below. Only the
// params of a loadable tournament bring a content model; other runs have none and so never count
// as expired.
SprintsModel::SprintsModel(std::shared_ptr<TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
                           std::shared_ptr<TournamentParams> params)
    : HandlesEvents(config, std::move(record), params),
      _sprintsConfig(std::dynamic_pointer_cast<SprintsConfig>(config)) {
    if (!_sprintsConfig) throw std::invalid_argument("a sprint runs on a SprintsConfig");
    if (const auto* loadable =
            dynamic_cast<const Game::LoadableContent::LoadableTournamentParams*>(params.get()))
        _contentModel = loadable->LCModel();
}

void SprintsModel::DeclareHandlers(Core::Events::HandlerTable<SprintsModel>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &SprintsModel::OnGameStateChanged, 0,
         "CurrState");
}

// The services may be missing: without a queue no introduction is queued and a finished run is
// concluded without its result action, and without a state holder CurrentState has no name to
// give.
void SprintsModel::Inject(Engine::Container::Injector& injector) {
    TournamentModel::Inject(injector);
    SprintServices services;
    services.Rewards = injector.TryGet<Core::Rewards::RewardManager>();
    services.Queue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
    services.States = injector.TryGet<Core::Interface::GameState::IGameStateHolder>();
    SetSprintServices(std::move(services));
}

// Data of another class is replaced as well as missing data. The new record is stored before it is
// returned, so later callers get the same one and their changes stay with the run.
std::shared_ptr<SprintRecord> SprintsModel::Race() {
    auto data = std::dynamic_pointer_cast<SprintRecord>(Record()->Data());
    if (!data) {
        data = std::make_shared<SprintRecord>();
        Record()->SetData(data);
    }
    return data;
}

std::shared_ptr<Core::Interface::Content::IContentModel> SprintsModel::ContentModel() const {
    return _contentModel.lock();
}

// False also when the content model is already gone, since the weak pointer then gives null.
bool SprintsModel::ContentExpired() const {
    auto content = ContentModel();
    return content && content->IsExpired();
}

// No requirement means unlocked, but a requirement with no checker to judge it means locked.
bool SprintsModel::IsUnlocked() const {
    const auto& requirement = _sprintsConfig->UnlockRequirement();
    if (!requirement) return true;
    return Context().Checker && Context().Checker->Check(requirement);
}

std::string SprintsModel::CurrentState() const {
    return _sprint.States ? _sprint.States->CurrState().Name() : std::string();
}

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> SprintsModel::GetWidget() {
    // Without a widget template there is nothing the home could draw.
    if (IsDisposed() || Status() >= TournamentStatus::Result || Visual().Widget().empty()) return nullptr;
    // Built on first use and kept, so repeated calls return the same widget and Unregister can
    // name it to its listeners.
    if (!_widget)
        _widget =
            std::make_shared<SprintsWidgetModel>(std::static_pointer_cast<SprintsModel>(shared_from_this()),
                                                 Visual().Widget(), Visual().WidgetRoot());
    return _widget;
}

void SprintsModel::Register() {
    if (Context().Dispatcher)
        Context().Dispatcher->Dispatch(WidgetProviderEvent(
            WidgetProviderEvent::REGISTERED, std::static_pointer_cast<SprintsModel>(shared_from_this())));
}

// The event carries the widget, while REGISTERED carries the model. If GetWidget never built one,
// there is nothing to withdraw and no event goes out.
void SprintsModel::Unregister() {
    if (Context().Dispatcher && _widget)
        Context().Dispatcher->Dispatch(
            WidgetProviderEvent(WidgetProviderEvent::UNREGISTERED,
                                std::static_pointer_cast<Core::Interface::UI::IUIModuleInjection>(_widget)));
}

std::int32_t SprintsModel::GetPlayerActualPlace() {
    auto leaderboard = Leaderboard();
    if (!LeaderboardModel() || !leaderboard) return 1;
    // A finishing place outranks the place by score: a player who reached the target second keeps
    // place 2 even if later scores push them down to fourth on the board.
    if (const std::int32_t finished = Race()->FinishedPlace(leaderboard->Player); finished > 0)
        return finished;
    return PlayerActualPlace();
}

bool SprintsModel::UpdateLeaderboard() {
    auto leaderboard = Leaderboard();
    if (!LeaderboardModel() || !leaderboard) return false;
    // Offline the board may be stale, so neither lanes nor finishing places are settled from it.
    if (!Engine::Device::Network::IsReachable()) return false;
    auto race = Race();
    // Lanes once given keep their racers; users the board gains later race in the lanes after
    // them, so that nobody can finish ahead of the player without a lane of their own.
    const auto& known = race->Opponents();
    std::vector<std::string> newcomers;
    for (const auto& [id, user] : leaderboard->Users)
        if (id != leaderboard->Player && std::find(known.begin(), known.end(), id) == known.end())
            newcomers.push_back(id);
    if (!newcomers.empty()) {
        // Only the newcomers are shuffled. With lanes a, b and a board that gains c and d, the
        // result is a, b, c, d or a, b, d, c; on the first check nobody is known, so the whole
        // field is shuffled.
        Core::Common::CollectionExtensions::Shuffle(newcomers);
        auto opponents = known;
        opponents.insert(opponents.end(), newcomers.begin(), newcomers.end());
        race->SetOpponents(std::move(opponents));
    }
    if (!PlaceFinishers(*leaderboard, Board(), Balance().MaxScore(), *race)) return false;
    Complete();
    return true;
}

Engine::Tasks::Task<> SprintsModel::ObserveLeaderboard() {
    auto self = std::static_pointer_cast<SprintsModel>(shared_from_this());
    // Both OnInitialize and OnInitiate start this loop; the flag keeps a second one from running
    // beside the first.
    if (_observing) co_return;
    _observing = true;
    const auto token = CancellationToken();
    try {
        // The loop itself holds the model, so dropping the other references does not end it: a
        // decided race, a status of Result or later, disposal or cancellation does.
        while (!self->IsDisposed() && self->Status() < TournamentStatus::Result) {
            if (self->UpdateLeaderboard()) break;
            co_await Engine::Tasks::Delay(5.0, token);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
    self->_observing = false;
}

// A presenter set from outside replaces the window manager entirely. Null means that nobody could
// show the window, and callers have to check for it.
SprintsModel::Lifecycle SprintsModel::Present(const std::shared_ptr<Core::UI::WindowModel>& window) {
    if (_presenter) return _presenter(window);
    if (!Context().Windows) return nullptr;
    // The window manager finds the view by the model's own class.
    if (auto welcome = std::dynamic_pointer_cast<SprintsWelcomeWindowModel>(window))
        return Context().Windows->Show(welcome);
    return Context().Windows->Show(window);
}

// A run not yet under way gets the welcome window again. This path does not look at the introduced
// mark, so a player who closed the window without starting can still begin from the widget.
void SprintsModel::OnWidgetClick() {
    if (Status() > TournamentStatus::Unknown) {
        Show();
        return;
    }
    Introduce(CancellationToken()).Forget();
}

Engine::Tasks::Task<> SprintsModel::Introduce(Engine::Tasks::CancellationToken token) {
    auto self = std::static_pointer_cast<SprintsModel>(shared_from_this());
    // Without a welcome template the window would never show: the run waits for one.
    if (!_presenter && Visual().Welcome().empty()) {
        Engine::Log::Warning("[Sprints] " + Campaign() + " - no welcome window to show!");
        co_return;
    }
    // The caller's cancellation or the run's end, whichever comes first.
    auto linked = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(token, CancellationToken());
    const auto cancel = linked->Token();
    // Marked before the window is shown: closing it without a start does not make OnDisplayed
    // queue the introduction again.
    self->Race()->SetIsIntroduced(true);
    self->Track("tournament_sprints_intro", 0, std::nullopt, std::nullopt);
    auto window = std::make_shared<SprintsWelcomeWindowModel>(self->Visual().Welcome(), self);
    auto lifecycle = self->Present(window);
    if (!lifecycle) co_return;
    try {
        co_await Engine::Tasks::WithCancellation(lifecycle->HideCompletion(), cancel);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A window that got no view ends cancelled: it was never clicked.
        if (cancel.IsCancellationRequested()) co_return;
    }
    if (!window->StartClicked || self->IsDisposed()) co_return;
    self->Initiate();
    self->Activate();
    // The race window belongs to the state in which the welcome window closed.
    const std::uint64_t state = self->_stateChanges;
    try {
        // The leaderboard may arrive some frames after activation, and the race window is opened
        // only once it is there.
        while (!self->Leaderboard()) {
            if (self->_stateChanges != state) co_return;
            co_await Engine::Tasks::NextFrame(cancel);
        }
        if (self->_stateChanges != state || self->IsDisposed()) co_return;
        if (auto shown = self->Show())
            co_await Engine::Tasks::WithCancellation(shown->ShowCompletion(), cancel);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
}

Engine::Tasks::Task<> SprintsModel::RefreshLeaderboard() {
    auto self = std::static_pointer_cast<SprintsModel>(shared_from_this());
    if (auto leaderboard = LeaderboardModel()) co_await leaderboard->Refresh();
}

// The order matters: the board is refreshed first, an open leaderboard screen is waited out, and
// the pending scores are flushed before the place is read, so that the reward is looked up from
// the settled board.
Engine::Tasks::Task<std::shared_ptr<Core::Rewards::Reward>> SprintsModel::CalculateReward(std::string state) {
    auto self = std::static_pointer_cast<SprintsModel>(shared_from_this());
    if (!Engine::Device::Network::IsReachable()) co_return nullptr;
    co_await self->RefreshLeaderboard();
    if (!self->Leaderboard()) co_return nullptr;
    if (auto shown = self->LeaderboardScreen()) {
        try {
            co_await Engine::Tasks::WithCancellation(shown->HideCompletion(), self->CancellationToken());
        } catch (const Engine::Tasks::OperationCanceledException&) {
            // A screen that ends cancelled by itself counts as closed; only the model's own
            // cancellation gives up the reward.
            if (self->CancellationToken().IsCancellationRequested()) co_return nullptr;
        }
    }
    self->FlushLeaderboard();
    self->FlushBoardScore(self->Board());
    const auto found = self->GetReward(self->Board(), self->GetPlayerActualPlace());
    auto reward = found ? found->Reward() : nullptr;
    if (!reward) co_return nullptr;
    // The last second still counts: with a result time of 1000 and a period of 600 the reward is
    // given at 1600 and refused at 1601.
    const std::int64_t until = self->GetTimestamp(TournamentStatus::Result) +
                               static_cast<std::int64_t>(self->Visual().ResultPeriod());
    if (until < Core::Common::TimeMachine::NowUnixSeconds(true)) co_return nullptr;
    if (state != self->Visual().ResultState()) co_return nullptr;
    co_return reward;
}

Engine::Tasks::Task<> SprintsModel::TryCompleteSprint() {
    auto self = std::static_pointer_cast<SprintsModel>(shared_from_this());
    // Several events can lead here for the same run. The flag turns away a call while a result
    // action is pending, and Fulfill one for a run already settled.
    if (_waitCompletion || Status() == TournamentStatus::Fulfill || IsDisposed()) co_return;
    // Offline the run keeps its status, so the next entry into the result state can try again.
    if (!Engine::Device::Network::IsReachable()) co_return;
    // A run without a status or a leaderboard has no place to pay for, so it is closed without a
    // result action.
    if (Status() == TournamentStatus::Unknown || !LeaderboardModel()) {
        Conclude();
        co_return;
    }
    _waitCompletion = true;
    // The place that the reward is paid for: the finishing one.
    if (!GetReward(Board(), GetPlayerActualPlace()) || !_sprint.Queue) {
        Conclude();
        _waitCompletion = false;
        co_return;
    }
    auto action = std::make_shared<SprintsResultAction>(self);
    // Set before the action is queued and released below once it has completed, failed or been
    // cancelled; a path that skipped the release would leave the mutex set.
    SetMutex(true);
    _sprint.Queue->Enqueue(SprintsActionPriorities::SprintsResult, action);
    try {
        co_await action->Completion();
    } catch (const std::exception& error) {
        // Terminated, cancelled or failed alike: the next result state tries again.
        if (!dynamic_cast<const Engine::Tasks::OperationCanceledException*>(&error))
            Engine::Log::Error("[Sprints] " + self->Campaign() + " - result: " + error.what());
    }
    self->SetMutex(false);
    self->_waitCompletion = false;
}

// With expired content, only a run that is Initial or Active is still offered to the home. An
// Active one was started earlier, so its observation has to be taken up again here.
void SprintsModel::OnInitialize() {
    if (ContentExpired() && Status() != TournamentStatus::Initial && Status() != TournamentStatus::Active)
        return;
    if (Status() == TournamentStatus::Active) ObserveLeaderboard().Forget();
    Register();
}

void SprintsModel::OnInitiate() {
    ObserveLeaderboard().Forget();
}

void SprintsModel::OnComplete() {
    // Listeners of the event sent by Unregister may let go of the model; this reference keeps it
    // alive until the method returns.
    auto self = shared_from_this();
    if (CurrentState() != Visual().ResultState()) return;
    Unregister();
    TryCompleteSprint().Forget();
}

// Lanes and finishing places go with the data: a later call of Race starts from an empty record.
void SprintsModel::OnConclude() {
    Record()->SetData(nullptr);
}

// Race may create and store a record, which is why this is not const. The checks before it keep
// that from happening for an expired or already started run.
bool SprintsModel::Introducible() {
    return !ContentExpired() && Status() <= TournamentStatus::Initial && !Race()->IsIntroduced() &&
           IsUnlocked();
}

bool SprintsModel::HasWelcome() const {
    return _presenter || !Visual().Welcome().empty();
}

void SprintsModel::OnDisplayed() {
    if (!Introducible() || !_sprint.Queue) return;
    // The queue takes the start only in the state it belongs to; a run displayed elsewhere
    // (the game starts inside a level) queues it once that state is entered.
    if (CurrentState() == Visual().ResultState()) {
        if (!HasWelcome()) {
            Engine::Log::Warning("[Sprints] " + Campaign() + " - no welcome window to show!");
            return;
        }
        _sprint.Queue->Enqueue(
            SprintsActionPriorities::SprintsStart,
            std::make_shared<SprintsStartAction>(std::static_pointer_cast<SprintsModel>(shared_from_this())));
        return;
    }
    QueueIntroduction().Forget();
}

Engine::Tasks::Task<> SprintsModel::QueueIntroduction() {
    auto self = std::static_pointer_cast<SprintsModel>(shared_from_this());
    const auto token = CancellationToken();
    // Entering the state, the queue refuses what comes before it is ready: a refused start
    // is offered again for a few frames.
    constexpr int Attempts = 300;
    try {
        // Waiting for the state costs no attempt; only refused starts do. At 60 frames a second,
        // 300 refusals in a row last about five seconds.
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            while (self->CurrentState() != self->Visual().ResultState())
                co_await Engine::Tasks::NextFrame(token);
            // Checked anew on each pass, because the run may have been introduced from the widget
            // or its content may have expired during the wait.
            if (!self->Introducible() || !self->_sprint.Queue) co_return;
            if (!self->HasWelcome()) {
                Engine::Log::Warning("[Sprints] " + self->Campaign() + " - no welcome window to show!");
                co_return;
            }
            auto action = std::make_shared<SprintsStartAction>(self);
            self->_sprint.Queue->Enqueue(SprintsActionPriorities::SprintsStart, action);
            // The queue marks a refused action as killed within Enqueue, so a live one has been
            // taken. Each attempt makes a new action, as a killed one is of no more use.
            if (!action->IsListenerKilled()) co_return;
            co_await Engine::Tasks::NextFrame(token);
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
}

void SprintsModel::OnDispose() {
    Unregister();
}

void SprintsModel::OnGameStateChanged(const Core::Interface::GameState::StateType& state) {
    // A listener of the widget's registration may drop the model's last other holder.
    auto self = shared_from_this();
    // Counted for every state, before the early return, because a waiting introduction must notice
    // the player leaving as well as arriving.
    ++_stateChanges;
    ForgetLeaderboardScreen();
    if (state.Name() != Visual().ResultState()) return;
    Register();
    // Checked before the status is read, so a race decided while the player was away can be
    // completed and its result queued on this same entry.
    UpdateLeaderboard();
    if (Status() == TournamentStatus::Result) TryCompleteSprint().Forget();
}

}  // namespace Game::Tournaments::Sprints
