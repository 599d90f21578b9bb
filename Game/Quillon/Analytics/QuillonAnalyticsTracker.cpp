/*
 * Turns game and application signals into analytics events, with _status as the gate: OnStartGame
 * opens a play, FinishGame closes it, and a further end is ignored until a new start or a regained
 * focus reopens it. Level events gather their common properties in TrackLevelEvent and go through
 * LogEvent, which sends them now or stores them while the app is out of focus. Inject has to run
 * before a play starts, because the profile manager, context and analytics are used without null
 * checks.
 */
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"

#include <limits>

#include <fmt/format.h>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Levels/Difficulty.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Goals/ICountableGoalController.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

using Core::Common::Properties;
using Game::Interface::Levels::Difficulty;

namespace {

// The switch has no default, so a compiler can warn when a difficulty is added without a name. A
// value outside the listed ones is reported as "Normal".
const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::SuperHard:
            return "SuperHard";
        case Difficulty::Bonus:
            return "Bonus";
        case Difficulty::Normal:
            break;
    }
    return "Normal";
}

std::string WithoutDescriptor(std::string id) {
    static constexpr std::string_view Word = "Descriptor";
    // After an erase the rest of the text has moved down to the cut, so the search resumes at the
    // same index. "BotDescriptorGoal" becomes "BotGoal", and an id without the word comes back
    // unchanged.
    for (auto at = id.find(Word); at != std::string::npos; at = id.find(Word, at)) id.erase(at, Word.size());
    return id;
}

}  // namespace

void QuillonAnalyticsTracker::DeclareHandlers(Core::Events::HandlerTable<QuillonAnalyticsTracker>& t) {
    using Core::Events::ApplicationEventSignal;
    // QUIT and UNFOCUS both end a running play as "application". When a quit follows a lost focus,
    // the status is already Leave and FinishGame reports nothing more.
    t.On(CoreGameplayEvent::START_GAME_COUNTDOWN, &QuillonAnalyticsTracker::OnStartGame)
        .On(CoreGameplayEvent::LEAVE_GAME, &QuillonAnalyticsTracker::OnExit)
        .On(CoreGameplayEvent::RESTART_GAME, &QuillonAnalyticsTracker::OnRestartGame)
        .On(CoreGameplayEvent::RESTART_GAME_CORE, &QuillonAnalyticsTracker::OnRestartGameCore)
        .On(ApplicationEventSignal::QUIT, &QuillonAnalyticsTracker::OnLeaveApp)
        .On(CoreGameplayEvent::CONTINUE_GAME, &QuillonAnalyticsTracker::OnContinueGame)
        .On(ApplicationEventSignal::UNFOCUS, &QuillonAnalyticsTracker::OnUnFocus)
        .On(ApplicationEventSignal::FOCUS, &QuillonAnalyticsTracker::OnFocus)
        .On(Core::Interface::GameState::GameStateEvent::CHANGE, &QuillonAnalyticsTracker::OnGameStateChange);
}

void QuillonAnalyticsTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.Get<Core::Analytics::QAN>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _context = injector.Get<QuillonGameContext>();
    // These three are optional and may be null, so each use checks first: without a deferred
    // manager events go out at once, without progression the level counts as Normal.
    _deferred = injector.TryGet<Core::Analytics::IDeferredAnalyticsManager>();
    _goalsManager = injector.TryGet<GoalsManager>();
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _isAppInFocus = true;
    _gameId = CreateGameId();
    _analytics->SetParameter("game_id", _gameId);
}

std::string QuillonAnalyticsTracker::CreateGameId() {
    return Core::Common::PayloadGenerator::Generate();
}

std::string QuillonAnalyticsTracker::LevelId() const {
    // The state context may be absent, and then the id is empty, so events still carry a "layout"
    // property.
    auto data = _context->StateContext();
    return data ? data->LevelId() : std::string();
}

std::string QuillonAnalyticsTracker::Source() const {
    auto data = _context->StateContext();
    return data ? data->Source() : std::string();
}

std::shared_ptr<StatsRecord> QuillonAnalyticsTracker::Stats() const {
    return _profileManager->Get<StatsRecord>();
}

void QuillonAnalyticsTracker::OnStartGame() {
    auto stats = Stats();
    // The stored count may be any int: at the highest it stays there.
    _context->Attempt = stats->LastAttempt() < std::numeric_limits<int>::max() ? stats->LastAttempt() + 1
                                                                               : stats->LastAttempt();
    // Stored at the start and not at the end, so an abandoned play counts too. After a stored 2
    // this play is attempt 3; a win resets the record to 0, which makes the next start attempt 1.
    stats->SetLastAttempt(_context->Attempt);
    _status = GameStatus::Playing;
    _startTime = std::chrono::system_clock::now();
    _reviveCounter = 0;
    // The progression's id is shifted by one: id 0 gives level 1, and so does a missing
    // progression.
    _levelNumber = (_progression ? _progression->GlobalLevelID() : 0) + 1;
    Properties additional;
    additional.Add("source", Source());
    TrackLevelEvent(LEVEL_START, additional);
}

void QuillonAnalyticsTracker::TrackLevelEvent(const std::string& name, const Properties& additional) {
    Properties properties;
    properties.Add("layout", LevelId());
    properties.Add("attempt", _context->Attempt);
    // Both the progression and its current level may be null; the difficulty is then sent as
    // "Normal", while "loop" and "group_id" need only the progression.
    auto level = _progression ? _progression->GetCurrentLevel() : nullptr;
    properties.Add("difficulty",
                   std::string(DifficultyName(level ? level->GetDifficulty() : Difficulty::Normal)));
    if (_progression) {
        properties.Add("loop", _progression->ActiveGroupLoop());
        properties.Add("group_id", _progression->ActiveGroupID());
    }
    for (const auto& [key, value] : additional) properties.Merge(key, value, true);
    LogEvent(name, properties);
}

void QuillonAnalyticsTracker::FinishGame(GameStatus status, const std::optional<std::string>& source) {
    // Only a running play can end. A second end, such as an exit after a win, sends nothing and
    // keeps the first status.
    if (_status != GameStatus::Playing) return;
    _status = status;
    Properties additional;
    // A float duration counts in seconds, so a play of a minute and a half is sent as 90. Time
    // spent in the background is included, as OnFocus leaves _startTime alone.
    const std::chrono::duration<float> played = std::chrono::system_clock::now() - _startTime;
    additional.Add("timer", played.count());
    additional.Add("revive", _reviveCounter);
    additional.Add("target_index", _context->Stats.TargetIndex);
    switch (status) {
        case GameStatus::Win:
            // Resetting the record does not touch _context->Attempt, so the win event below still
            // reports the attempt that won.
            Stats()->SetLastAttempt(0);
            // The won level reaches the attribution SDK through the marketing tracker only.
            TrackLevelEvent(LEVEL_WIN, additional);
            break;
        case GameStatus::Lose:
            TrackLevelEvent(LEVEL_LOSS, additional);
            TrackGoalsUnfulfilled();
            break;
        case GameStatus::Leave:
            additional.Add("source", source.value_or(std::string()));
            TrackLevelEvent(LEVEL_EXIT, additional);
            TrackGoalsUnfulfilled();
            break;
        case GameStatus::None:
        case GameStatus::Playing:
            break;
    }
}

void QuillonAnalyticsTracker::TrackGoalsUnfulfilled() {
    Properties properties;
    properties.Add("layout", LevelId());
    if (_goalsManager) {
        int index = 0;
        for (const auto& goal : _goalsManager->Controllers()) {
            properties.Add(fmt::format("goal_{}_name", index), WithoutDescriptor(goal->ConfigId()));
            const auto* countable = dynamic_cast<const ICountableGoalController*>(goal.get());
            // A countable goal reports what remains; another goal reports 1 while open and 0 once
            // completed. A countable goal with 4 left, followed by a completed plain one, gives
            // goal_0_amount 4 and goal_1_amount 0.
            const int amount = countable ? countable->Remaining() : (goal->IsCompleted() ? 0 : 1);
            properties.Add(fmt::format("goal_{}_amount", index), amount);
            ++index;
        }
    }
    LogEvent("goals_unfulfilled", properties);
}

void QuillonAnalyticsTracker::TrackLoseScreenEvent(const std::string& name, Properties properties) {
    // The properties were taken by value, so adding the layout leaves the caller's set untouched.
    properties.Merge("layout", LevelId(), true);
    LogEvent(name, properties);
}

void QuillonAnalyticsTracker::TrackBoosterEvent(std::string_view eventName, std::string_view boosterName) {
    Properties properties;
    properties.Add("layout", LevelId());
    properties.Add("bonus_name", std::string(boosterName));
    LogEvent(std::string(eventName), properties);
}

void QuillonAnalyticsTracker::TrackTutorialStep(const std::string& stepId) {
    Properties properties;
    properties.Add("step", stepId);
    // Goes straight to the analytics and past LogEvent, so a step is neither stored nor cancelled
    // with the deferred events.
    _analytics->LogEvent("tutorial", properties);
}

void QuillonAnalyticsTracker::LogEvent(const std::string& name, const Properties& properties) {
    if (_isAppInFocus || !_deferred) {
        _analytics->LogEvent(name, properties);
        return;
    }
    // The handle is kept so that OnFocus can cancel the stored event. Handles are added only when
    // _deferred exists, which is why OnFocus may use it unchecked inside its loop.
    _deferredEvents.push_back(_deferred->StoreEvent(name, properties));
}

void QuillonAnalyticsTracker::OnUnFocus() {
    if (_status == GameStatus::None) return;
    // The flag has to drop before FinishGame runs; otherwise the exit and its unfulfilled goals
    // would be sent at once and could not be cancelled on return.
    _isAppInFocus = false;
    if (_status == GameStatus::Playing) FinishGame(GameStatus::Leave, "application");
}

void QuillonAnalyticsTracker::OnFocus() {
    if (_status == GameStatus::None) return;
    _isAppInFocus = true;
    // The exit stored on losing focus is cancelled below, so the play becomes open again and a
    // later win or loss can still be reported. Win and Lose stay as they are.
    if (_status == GameStatus::Leave) _status = GameStatus::Playing;
    for (const auto handle : _deferredEvents) _deferred->CancelEvent(handle);
    _deferredEvents.clear();
}

void QuillonAnalyticsTracker::OnGameStateChange() {
    // Only the analytics parameter loses its value; _gameId keeps the id, and GameId() still
    // returns it.
    _analytics->SetParameter("game_id", std::nullopt);
}

}  // namespace Game::Quillon
