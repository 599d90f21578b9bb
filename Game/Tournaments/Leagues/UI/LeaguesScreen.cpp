/*
 * Runs the two-tab leagues window. The screen casts its window model's run to the leagues run and
 * hands it to both tab views in OnInitialize, which has to come first, since a tab without a model
 * returns early from ShowInitiation. Both tabs then fill their boards side by side, scroll them,
 * and Refresh shows the selected tab and starts its board animation. The tabs share one model,
 * held strongly until OnDestroy, while the scene parts are held weakly and looked up again through
 * Alive at the point of use.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Time/Time.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/WhenAll.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardItems.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"
#include "Game/Tournaments/TournamentScreenModels.h"

namespace Game::Tournaments::Leagues {

namespace {

// A part can be gone in two ways: freed, so that the lock fails, or destroyed in the scene while
// something still owns it. Both come back as null, so callers need one check.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto held = weak.lock();
    return held && Engine::Scene::IsAlive(held) ? held : nullptr;
}

// The board's change, then its figures taken as seen, so that it does not play twice.
Engine::Tasks::Task<> AnimateBoard(std::shared_ptr<Game::Leaderboards::LeaderboardView> view,
                                   std::shared_ptr<LeaguesModel> model, std::string board,
                                   Engine::Tasks::CancellationToken token) {
    // The parameters are taken by value, so the coroutine owns them while it is suspended. With no
    // view the animation is skipped but the figures below are still taken as seen.
    if (view) {
        auto animation = view->Animate(token);
        co_await animation;
    }
    // Checked after the wait, because the run may be disposed while the animation plays. An
    // exception out of the wait skips this line and leaves the figures unflushed.
    if (model && !model->IsDisposed()) model->FlushBoardScore(board);
}

}  // namespace

// The model may be null, when the window's run is not a leagues run; the methods that use it check
// for that.
Engine::Tasks::Task<> LeaguesScreenView::Initialize(std::shared_ptr<LeaguesModel> model) {
    _model = std::move(model);
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> LeaguesScreenView::ShowInitiation(Engine::Tasks::CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> LeaguesScreenView::ShowCompletion(Engine::Tasks::CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> LeaguesScreenView::Animate(Engine::Tasks::CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

// The flag is set even when the container or content is gone. No animation starts from here;
// Refresh does that separately.
void LeaguesScreenView::SetActive(bool active) {
    _active = active;
    if (auto container = Alive(_container)) container->SetState(active ? Active : Inactive);
    if (auto content = Alive(_rect)) content->SetActive(active);
}

// Drops the view's share of the run. Coroutines already under way keep working on the copy of the
// pointer they took at their start.
void LeaguesScreenView::OnDestroy() {
    _model.reset();
}

void LeaguesScreenView::StartTimer(const std::weak_ptr<Core::UI::Timer>& timer) const {
    auto shown = Alive(timer);
    if (!shown || !_model) return;
    // The timer's callback holds the run weakly, so a running countdown does not keep it alive.
    // Once the run is freed or disposed the callback answers 0.
    std::weak_ptr<LeaguesModel> weak = _model;
    shown->Countdown(
        [weak]() -> std::int64_t {
            auto model = weak.lock();
            return model && !model->IsDisposed() ? model->Countdown() : 0;
        },
        &Core::UI::Timer::ShortFormat);
}

void LeaguesScreenView::QueueInfo(const std::shared_ptr<Core::UI::WindowManager>& windows,
                                  const std::string& info) const {
    if (!windows || info.empty() || !_model) return;
    windows->Show(std::make_shared<TournamentInfoScreenModel>(_model, info));
}

// A manager given earlier through SetWindows is kept. If the injector has none the pointer stays
// null and QueueInfo does nothing.
void LeaguesScreenLeagueView::Inject(Engine::Container::Injector& injector) {
    if (!_windows) _windows = injector.TryGet<Core::UI::WindowManager>();
}

void LeaguesScreenLeagueView::SetParts(const Parts& parts) {
    _leaderboard = parts.leaderboard;
    _rewards = parts.rewards;
    _league = parts.league;
    _timer = parts.timer;
    _info = parts.info;
}

void LeaguesScreenLeagueView::ShowInfo() {
    QueueInfo(_windows, _info);
}

// Holding self keeps the view's memory valid across the waits, and the local model outlives a
// reset in OnDestroy.
Engine::Tasks::Task<> LeaguesScreenLeagueView::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreenLeagueView>();
    auto model = self->Model();
    if (!model || model->IsDisposed()) co_return;
    // Done before the board is initialized. The global tab makes the same call on the same model,
    // so opening the window with both tabs flushes it twice.
    model->FlushLeaderboard();
    // The league's number in decimal is the state's name: league 3 selects state "3".
    if (auto league = Alive(self->_league)) league->SetState(std::to_string(model->CurrentLeague()));
    self->StartTimer(self->_timer);
    if (auto leaderboard = Alive(self->_leaderboard)) {
        auto initialized = leaderboard->Initialize(model, model->Board(), token);
        co_await initialized;
    }
    // A league never reached before still offers its promotion reward.
    std::vector<LeagueRewardModel> rows;
    // Two different limits apply. With current 2 and maximum 3, leagues 1 and 2 are marked
    // reached, league 3 is neither marked nor rewarded, and league 4 onwards carries its reward.
    const auto current = model->CurrentLeague();
    const auto maximum = model->MaximumLeague();
    for (const auto& league : model->Balance().Leagues())
        rows.push_back(
            {league.ID(), league.ID() > maximum ? league.Reward() : nullptr, league.ID() <= current});
    // Looked up after the board's wait, during which the list may have been destroyed.
    if (auto rewards = Alive(self->_rewards)) {
        auto spawned = rewards->Spawn<LeagueRewardModel, LeagueRewardView>(rows, token);
        co_await spawned;
    }
}

Engine::Tasks::Task<> LeaguesScreenLeagueView::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreenLeagueView>();
    if (auto leaderboard = Alive(self->_leaderboard)) {
        auto scrolled = leaderboard->AnimateScrollPosition(token);
        co_await scrolled;
    }
}

Engine::Tasks::Task<> LeaguesScreenLeagueView::Animate(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreenLeagueView>();
    // Counted before the board and model are looked at, so a run with nothing to play counts too.
    self->CountAnimation();
    auto model = self->Model();
    // Without a model the board name goes unused, as AnimateBoard then skips the flush.
    auto animated = AnimateBoard(Alive(self->_leaderboard), model, model ? model->Board() : "", token);
    co_await animated;
}

void LeaguesScreenGlobalView::Inject(Engine::Container::Injector& injector) {
    if (!_windows) _windows = injector.TryGet<Core::UI::WindowManager>();
}

void LeaguesScreenGlobalView::SetParts(const Parts& parts) {
    _leaders = parts.leaders;
    _leaderboard = parts.leaderboard;
    _timer = parts.timer;
    _info = parts.info;
}

void LeaguesScreenGlobalView::ShowInfo() {
    QueueInfo(_windows, _info);
}

Engine::Tasks::Task<> LeaguesScreenGlobalView::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreenGlobalView>();
    auto model = self->Model();
    if (!model || model->IsDisposed()) co_return;
    model->FlushLeaderboard();
    self->StartTimer(self->_timer);
    // The leaders are filled first and the board waits for them. Both read from the same model and
    // differ in the board name passed.
    if (auto leaders = Alive(self->_leaders)) {
        auto initialized = leaders->Initialize(model, PreviousBoard, token);
        co_await initialized;
    }
    if (auto leaderboard = Alive(self->_leaderboard)) {
        auto initialized = leaderboard->Initialize(model, LeaguesModel::Global, token);
        co_await initialized;
    }
}

Engine::Tasks::Task<> LeaguesScreenGlobalView::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreenGlobalView>();
    if (auto leaderboard = Alive(self->_leaderboard)) {
        auto scrolled = leaderboard->AnimateScrollPosition(token);
        co_await scrolled;
    }
}

Engine::Tasks::Task<> LeaguesScreenGlobalView::Animate(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreenGlobalView>();
    self->CountAnimation();
    // The change plays on the current global board alone; the previous board's leaders are neither
    // animated nor flushed.
    auto animated = AnimateBoard(Alive(self->_leaderboard), self->Model(), LeaguesModel::Global, token);
    co_await animated;
}

// Null when the window has no model or its run is of another kind.
std::shared_ptr<LeaguesModel> LeaguesScreen::Leagues() const {
    auto model = Model();
    return model ? std::dynamic_pointer_cast<Game::Tournaments::Leagues::LeaguesModel>(model->Tournament)
                 : nullptr;
}

std::shared_ptr<LeaguesScreenLeagueView> LeaguesScreen::LeagueView() const {
    return Alive(_leagueView);
}

std::shared_ptr<LeaguesScreenGlobalView> LeaguesScreen::GlobalView() const {
    return Alive(_globalView);
}

Engine::Tasks::Task<> LeaguesScreen::OnInitialize() {
    auto self = SharedFromThis<LeaguesScreen>();
    auto model = self->Leagues();
    if (auto league = self->LeagueView()) {
        auto initialized = league->Initialize(model);
        co_await initialized;
    }
    if (auto global = self->GlobalView()) {
        auto initialized = global->Initialize(model);
        co_await initialized;
    }
}

Engine::Tasks::Task<> LeaguesScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreen>();
    // Each opening starts on the league tab, whatever was selected before. SetActive is called
    // directly rather than through Refresh, which would animate boards not yet filled.
    self->_tab = Tab::League;
    auto league = self->LeagueView();
    auto global = self->GlobalView();
    if (league) league->SetActive(true);
    if (global) global->SetActive(false);
    // The hidden tab is prepared as well, so switching to it later needs no loading step. The base
    // class's step waits for both.
    std::vector<Engine::Tasks::Task<>> views;
    if (league) views.push_back(league->ShowInitiation(token));
    if (global) views.push_back(global->ShowInitiation(token));
    auto both = Engine::Tasks::WhenAll(std::move(views));
    co_await both;
    co_await self->TournamentLeaderboardScreen::ShowInitiation(token);
}

Engine::Tasks::Task<> LeaguesScreen::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesScreen>();
    std::vector<Engine::Tasks::Task<>> views;
    if (auto league = self->LeagueView()) views.push_back(league->ShowCompletion(token));
    if (auto global = self->GlobalView()) views.push_back(global->ShowCompletion(token));
    auto both = Engine::Tasks::WhenAll(std::move(views));
    co_await both;
    co_await self->TournamentLeaderboardScreen::ShowCompletion(token);
    // Comes after the scrolling, so the change plays on a settled board. It follows _tab as it
    // stands now, which keeps a choice made during the wait.
    self->Refresh();
}

void LeaguesScreen::Select(Tab tab) {
    // Pressing the button of the tab already shown does not replay its animation.
    if (tab == _tab) return;
    _tab = tab;
    Refresh();
}

void LeaguesScreen::Refresh() {
    auto league = LeagueView();
    auto global = GlobalView();
    if (league) league->SetActive(_tab == Tab::League);
    if (global) global->SetActive(_tab == Tab::Global);
    // The two arms of the conditional need one common type, hence the casts to the base view. A
    // missing view gives null and nothing is animated.
    auto selected = _tab == Tab::League ? std::static_pointer_cast<LeaguesScreenView>(league)
                                        : std::static_pointer_cast<LeaguesScreenView>(global);
    auto model = Model();
    // Not awaited, so a tab press returns at once; the window model's token is passed for
    // cancelling, or a default one when there is no model.
    if (selected)
        selected->Animate(model ? model->CancellationToken() : Engine::Tasks::CancellationToken()).Forget();
}

}  // namespace Game::Tournaments::Leagues
