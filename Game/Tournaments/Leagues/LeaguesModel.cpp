/*
 * Plays one leagues run on top of the tournament framework: it copies the player's score to a
 * global board, announces a climb while the run is Active and settles league and rewards once its
 * status is Result. Game state changes reach Produce, which picks DisplayUpdate or DisplayResult
 * by status. DisplayResult refreshes the leaderboard, has Evaluate fix the outcome in LeaguesData,
 * then calls ShowResult, which queues the windows and waits for them. The profile holds the league
 * across runs and the record holds the outcome, so a result interrupted after Evaluate can run
 * again without moving the league twice.
 */
#include "Game/Tournaments/Leagues/LeaguesModel.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAny.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Leaderboards/ILeaderboardModel.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"

namespace Game::Tournaments::Leagues {

namespace {

// The leaderboard client gives up on a request within 30 s; the result never waits longer.
constexpr double RefreshBound = 30.0;

Engine::Tasks::Task<> Timeout(double seconds, Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, token, true);
}

// Waits for the refresh or the bound, whichever comes first, and does not tell the caller which it
// was. The pointer is taken by value, so the leaderboard model lives as long as this coroutine.
Engine::Tasks::Task<> BoundedRefresh(std::shared_ptr<Game::Leaderboards::ILeaderboardModel> leaderboard) {
    auto stop = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    auto refresh = leaderboard->Refresh();
    auto timeout = Timeout(RefreshBound, stop->Token());
    try {
        co_await Engine::Tasks::WhenAny(refresh, timeout);
    } catch (const std::exception&) {
        // A failed refresh leaves the last leaderboard; its outcome is not looked at.
    }
    // If the refresh came first, the delay is still running and this ends it early; if the delay
    // came first, the refresh may still be under way. Both tasks are let go, since nothing awaits
    // them after this.
    stop->Cancel();
    refresh.Forget();
    timeout.Forget();
}

}  // namespace

LeaguesModel::LeaguesModel(std::shared_ptr<TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
                           std::shared_ptr<TournamentParams> params)
    : HandlesEvents(std::move(config), std::move(record), std::move(params)) {
    // A config of another class is replaced by a default LeaguesConfig, so the pointer is not null
    // after construction.
    _leaguesConfig = std::dynamic_pointer_cast<LeaguesConfig>(Config());
    if (!_leaguesConfig) _leaguesConfig = std::make_shared<LeaguesConfig>();
    // A record without leagues data gets a fresh one. Data already of this class stays, for it may
    // hold an outcome decided before a restart.
    if (!std::dynamic_pointer_cast<LeaguesData>(Record()->Data()))
        Record()->SetData(std::make_shared<LeaguesData>());
}

void LeaguesModel::Inject(Engine::Container::Injector& injector) {
    TournamentModel::Inject(injector);
    // TryGet may find nothing, so Manager, States and Queue are tested where this code uses them.
    LeaguesServices services;
    services.Manager = injector.TryGet<LeaguesManager>();
    services.Rewards = injector.TryGet<Core::Rewards::RewardManager>();
    services.States = injector.TryGet<Core::Interface::GameState::IGameStateHolder>();
    services.Queue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
    SetLeagues(std::move(services));
}

void LeaguesModel::DeclareHandlers(Core::Events::HandlerTable<LeaguesModel>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &LeaguesModel::Produce, 0);
}

std::shared_ptr<LeaguesProfile> LeaguesModel::Profile() const {
    const auto& profile = Context().Profile;
    return profile ? profile->Get<LeaguesProfile>() : nullptr;
}

std::shared_ptr<LeaguesData> LeaguesModel::Data() const {
    return std::dynamic_pointer_cast<LeaguesData>(Record()->Data());
}

// Without a profile the player counts as being in league 1, the bottom of the ladder.
std::int32_t LeaguesModel::CurrentLeague() const {
    auto profile = Profile();
    return profile ? profile->CurrentLeague() : 1;
}

std::int32_t LeaguesModel::MaximumLeague() const {
    auto profile = Profile();
    return profile ? profile->MaximumLeague() : 1;
}

void LeaguesModel::AddScore(std::int32_t score, const std::optional<std::string>& payload,
                            const std::optional<std::string>& source) {
    // The global board's score is kept beside the tournament's own, so both are changed together;
    // without a leaderboard model just the tournament's changes.
    if (const auto& leaderboard = LeaderboardModel()) leaderboard->AddActualScore(Global, score);
    TournamentModel::AddScore(score, payload, source);
}

void LeaguesModel::SetScore(std::int32_t score, const std::optional<std::string>& payload,
                            const std::optional<std::string>& source) {
    if (const auto& leaderboard = LeaderboardModel()) leaderboard->SetActualScore(Global, score);
    TournamentModel::SetScore(score, payload, source);
}

void LeaguesModel::OnInitialize() {
    // TrackLeague names this copy, so an event sent after Evaluate has moved the profile in the
    // same session still tells the league the run was played in: a climb from 2 to 3 is reported
    // as "Silver".
    _actualLeague = CurrentLeague();
    if (_leagues.Manager)
        _leagues.Manager->Register(std::static_pointer_cast<LeaguesModel>(shared_from_this()));
}

void LeaguesModel::OnInitiate() {
    TrackLeague("tournament_league_initiate", std::nullopt, std::nullopt);
}

// Tries the result at once with the state the game is in, rather than waiting for the next state
// change. The task is forgotten because this hook cannot await it.
void LeaguesModel::OnComplete() {
    DisplayResult(_leagues.States ? _leagues.States->CurrState() : Core::Interface::GameState::StateType())
        .Forget();
}

void LeaguesModel::OnDispose() {
    if (_leagues.Manager) _leagues.Manager->Unregister(this);
}

void LeaguesModel::Produce(Core::Interface::GameState::GameStateEvent& event) {
    if (IsDisposed()) return;
    // Both methods compare the new state with the one named in the visual settings, so a change to
    // another state shows nothing.
    if (Status() == TournamentStatus::Result)
        DisplayResult(event.CurrState()).Forget();
    else if (Status() == TournamentStatus::Active)
        DisplayUpdate(event.CurrState()).Forget();
}

Engine::Tasks::Task<> LeaguesModel::DisplayUpdate(Core::Interface::GameState::StateType currState) {
    auto self = shared_from_this();
    auto data = Data();
    if (!data || currState.Name() != Visual().UpdateState()) co_return;
    const std::int64_t now = Core::Common::TimeMachine::NowSeconds(true);
    // With a last tooltip at 1000 and a delay of 600, checks before 1600 end here.
    if (now < data->UpdateTooltipTimestamp() + Visual().UpdateDelay()) co_return;
    // An unplaced player (place 0) has not climbed.
    const std::int32_t place = PlayerActualPlace();
    // A smaller number is a better place: with 7 on show and 4 reached, the tooltip appears with
    // 4; with 7 and 7 it does not.
    if (place <= 0 || place >= PlayerVisualPlace()) co_return;
    // The delay starts anew only when a climb has been found, so a check that finds none leaves
    // the next state change free to look again.
    data->SetUpdateTooltipTimestamp(Core::Common::TimeMachine::NowSeconds(true));
    if (_leagues.Queue)
        _leagues.Queue->Enqueue(LeaguesActionPriorities::LeaguesUpdate,
                                std::make_shared<LeaguesUpdateAction>(place));
}

// Decides the league move once and stores it; a later call returns the stored outcome and leaves
// the profile alone. Data() must not be null, which DisplayResult checks first. The reference
// leads into the data held by the record.
const LeaguesData& LeaguesModel::Evaluate(std::int32_t place, std::int32_t score) {
    auto data = Data();
    if (data->Result()) {
        // An outcome kept without its place takes the place of the moment.
        if (data->Place() <= 0)
            data->SetOutcome(*data->Result(), data->League(), data->Maximum(), data->EnsuingLeague(), place,
                             score);
        return *data;
    }
    const std::int32_t current = CurrentLeague();
    // Read before the move, since SetCurrentLeague raises the profile's maximum along with the
    // league. ShowResult needs the old value to recognize a first visit: going from league 2 to 3
    // with maximum 2 it finds 2 < 3, while the raised maximum would give 3 < 3 and no reward.
    const std::int32_t maximum = MaximumLeague();
    const auto count = static_cast<std::int32_t>(Balance().Leagues().size());
    std::string result = "maintain";
    auto profile = Profile();
    // The climb stops at the top of the ladder: with 5 leagues, league 5 gives min(6, 5) and
    // stays, though the result still reads "promotion".
    if (place <= Balance().Promotion()) {
        if (profile) profile->SetCurrentLeague(std::min(current + 1, std::max(count, 1)));
        result = "promotion";
    }
    // The fall stops at league 1 in the same way, with the result "demotion". A validated ladder
    // has its promotion place no greater than its demotion place, so one place cannot meet both
    // conditions.
    if (place > Balance().Demotion()) {
        if (profile) profile->SetCurrentLeague(std::max(CurrentLeague() - 1, 1));
        result = "demotion";
    }
    // League and maximum are stored as they were before the move, the ensuing league as read back
    // after it.
    data->SetOutcome(result, current, maximum, CurrentLeague(), place, score);
    return *data;
}

// A return without Conclude leaves the result to be tried again on a later state change. The state
// is taken by value because the coroutine can outlive the event it came from.
Engine::Tasks::Task<> LeaguesModel::DisplayResult(Core::Interface::GameState::StateType currState) {
    auto self = std::static_pointer_cast<LeaguesModel>(shared_from_this());
    if (IsDisposed() || IsConcluded() || !Data()) co_return;
    SetMutex(true);
    auto leaderboard = LeaderboardModel();
    // A player who joined no leaderboard has no place to judge, so the run ends as "none", with no
    // window and the league unmoved.
    if (!leaderboard || !leaderboard->IsJoined()) {
        TrackLeague("tournament_league_complete", std::string("none"), std::nullopt);
        Conclude();
        SetMutex(false);
        co_return;
    }
    // Offline the board cannot be brought up to date, so nothing is decided yet and the run stays
    // open.
    if (!Core::Common::Device::IsNetworkReachable()) co_return;
    co_await BoundedRefresh(leaderboard);
    // The model may have been disposed or concluded during the wait, so this is checked again
    // after each wait before going on.
    if (IsDisposed() || IsConcluded()) co_return;
    if (!Leaderboard() || currState.Name() != Visual().ResultState()) co_return;
    // The result holds back until an open leaderboard window has hidden. A cancelled wait decides
    // nothing and leaves the run open.
    if (auto screen = LeaderboardScreen()) {
        try {
            co_await Engine::Tasks::WithCancellation(screen->HideCompletion(), CancellationToken());
        } catch (const Engine::Tasks::OperationCanceledException&) {
            co_return;
        }
        if (IsDisposed() || IsConcluded()) co_return;
    }
    // The flushes come before place and score are read, because Evaluate fixes both for the rest
    // of the run.
    FlushLeaderboard();
    FlushBoardScore(Board());
    FlushBoardScore(Global);
    // Unplaced, the player counts as last on the board, never as first. A result run again
    // (after a change of state or a restart) keeps the place that moved the league, even when a
    // late score has moved the player since: the place reward and the window follow that place.
    const auto& outcome = Evaluate(GetPlayerActualPlace(Board()), PlayerActualScore());
    const std::int32_t place = outcome.Place();
    const std::int32_t score = outcome.Score();
    const std::string result = outcome.Result().value_or("maintain");
    const std::int64_t shownUntil = GetTimestamp(TournamentStatus::Result) +
                                    Core::Common::PeriodExtensions::Value(Visual().ResultPeriod());
    // A player without points, or one who comes back after the result period, gets no window here.
    // Evaluate has already run, so the league has moved all the same.
    if (score == 0 || shownUntil < Core::Common::TimeMachine::NowUnixSeconds(true)) {
        TrackLeague("tournament_league_complete", result, std::nullopt);
        Conclude();
        SetMutex(false);
        co_return;
    }
    co_await ShowResult(place, score);
    SetMutex(false);
}

// Works from the stored outcome, not from the profile, which has moved by now. It builds the
// rewards, reports the run's end, then queues the action and waits for its completion, so
// DisplayResult releases the mutex after that.
Engine::Tasks::Task<> LeaguesModel::ShowResult(std::int32_t place, std::int32_t score) {
    auto self = shared_from_this();
    auto data = Data();
    const std::int32_t current = data->League();
    const std::int32_t maximum = data->Maximum();
    const std::int32_t ensuing = data->EnsuingLeague();
    bool tracked = false;
    try {
        std::shared_ptr<Core::Rewards::RewardModel> placeReward;
        const std::string placePayload = Core::Common::PayloadGenerator::Generate();
        // A place without a reward leaves placeReward null, and the action is queued all the same.
        if (auto entry = GetReward(Board(), place); entry && entry->Reward()) {
            placeReward = std::make_shared<Core::Rewards::RewardModel>(
                Core::Interface::Items::TransactionType::Game, placePayload, entry->Reward(),
                "tournament_leagues_place");
            placeReward->SetHeader("rewardScreen.leaderboard.reward");
        }
        std::shared_ptr<Core::Rewards::RewardModel> promoReward;
        const std::string promoPayload =
            data->Reported() ? data->PromoPayload() : Core::Common::PayloadGenerator::Generate();
        // Ids start at 1 and follow the positions, so leagues[current] is the next league up: from
        // league 2, index 2 holds id 3. A player who once reached 4, fell to 2 and climbs to 3 has
        // maximum 4, which is not below 3, and gets no second reward.
        const auto& leagues = Balance().Leagues();
        // A league reached for the first time; one without a reward gives none.
        if (current < ensuing && maximum < ensuing && current >= 0 &&
            static_cast<std::size_t>(current) < leagues.size() && leagues[current].Reward()) {
            promoReward = std::make_shared<Core::Rewards::RewardModel>(
                Core::Interface::Items::TransactionType::Game, promoPayload, leagues[current].Reward(),
                "tournament_leagues_promo");
            promoReward->SetHeader("leagues.promotion.rewards");
        }
        // Reported and marked before the action is queued, so an action that is dropped and run
        // again sends no second event from here.
        if (!data->Reported()) {
            TrackLeague("tournament_league_complete", data->Result(),
                        promoReward ? std::optional<std::string>(promoPayload) : std::nullopt);
            data->SetReported(promoPayload);
        }
        tracked = true;
        // Caught by the last handler below, so a missing queue ends the run as other failures do.
        if (!_leagues.Queue) throw std::logic_error("no action queue");
        auto action = std::make_shared<LeaguesResultAction>(std::static_pointer_cast<LeaguesModel>(self));
        action->PlacePayload = placePayload;
        action->Place = place;
        action->Score = score;
        action->CurrentLeague = current;
        action->EnsuingLeague = ensuing;
        action->PlaceReward = placeReward;
        action->PromoReward = promoReward;
        _leagues.Queue->Enqueue(LeaguesActionPriorities::LeaguesResult, action);
        co_await action->Completion();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // The queue dropped or ended the action: the next entry into the result state runs it again.
    } catch (const std::exception&) {
        (void)tracked;
        // Concluding keeps a failing result from being tried again at every later state change; a
        // model disposed during the wait is left as it is.
        if (!IsDisposed()) Conclude();
    }
}

void LeaguesModel::TrackLeague(const std::string& event, const std::optional<std::string>& result,
                               const std::optional<std::string>& payload) const {
    const auto& analytics = Context().Analytics;
    if (!analytics) return;
    const auto leaderboard = Leaderboard();
    Core::Common::Properties properties(true);
    properties.Add("tournament", ID().empty() ? std::nullopt : std::optional<std::string>(ID()));
    properties.Add("campaign", LiveopsCampaign());
    // Without a leaderboard these three properties are left out, while the others are added either
    // way.
    if (leaderboard) {
        properties.Add("leaderboard", leaderboard->ID);
        properties.Add("matchmaking", leaderboard->Matchmaking);
        properties.Add("cohort", leaderboard->Cohort);
    }
    properties.Add("segment", SegmentID());
    properties.Add("league", GetLeaguesName(_actualLeague));
    properties.Add("result", result);
    properties.Add("payload", payload);
    analytics->LogEvent(event, properties);
}

void LeaguesModel::TrackReward(const std::string& payload) const {
    Track("tournament_reward", 0, payload, std::nullopt);
}

std::vector<std::shared_ptr<Core::Admin::CheatItem>> LeaguesModel::BuildCheats() {
    // The steppers hold the model weakly, so an open cheat panel does not keep a finished run
    // alive; once the model is gone they return the value unchanged.
    std::weak_ptr<LeaguesModel> weak = std::static_pointer_cast<LeaguesModel>(shared_from_this());
    // At least 1 even for an empty ladder, since std::clamp requires that its upper bound is not
    // below its lower one.
    const auto count = std::max<std::int32_t>(1, static_cast<std::int32_t>(Balance().Leagues().size()));
    auto clamp = [count](int value) { return std::clamp(value, 1, count); };
    auto maximum = std::make_shared<Core::Admin::IncrementInt>(
        MaximumLeague(),
        [weak, clamp](int value) {
            auto self = weak.lock();
            if (!self) return value;
            value = clamp(value);
            if (auto profile = self->Profile()) profile->SetMaximumLeague(value);
            return value;
        },
        std::vector<int>{1});
    // The maximum stepper is made first because the current one updates it; the weak link does not
    // extend its life.
    std::weak_ptr<Core::Admin::IncrementInt> weakMaximum = maximum;
    auto current = std::make_shared<Core::Admin::IncrementInt>(
        CurrentLeague(),
        [weak, clamp, weakMaximum](int value) {
            auto self = weak.lock();
            if (!self) return value;
            value = clamp(value);
            // Stepping to the league already held, such as below 1 or past the top, clamps to the
            // same value and leaves the running board untouched.
            if (value != self->CurrentLeague() && !self->IsDisposed()) {
                // A new league plays a new segment on a new leaderboard.
                self->DisposeLeaderboard();
                // The old leaderboard is disposed before the league changes, and segment and
                // leaderboard record are cleared before Initialize, so that it does not start from
                // those of the previous league.
                if (auto profile = self->Profile()) profile->SetCurrentLeague(value);
                self->Record()->SetSegmentGUID(std::nullopt);
                self->Record()->SetLeaderboardRecord(nullptr);
                self->Initialize();
                // SetCurrentLeague may have raised the maximum, so its stepper is brought in line:
                // from current 2 and maximum 2, a step to 3 shows 3 in both.
                if (auto stepper = weakMaximum.lock())
                    stepper->SetValue(std::max(self->MaximumLeague(), value));
            }
            return value;
        },
        std::vector<int>{1});
    return {std::make_shared<Core::Admin::Text>("Current League"), current,
            std::make_shared<Core::Admin::Text>("Maximum League"), maximum};
}

}  // namespace Game::Tournaments::Leagues
