/*
 * Checks which analytics events a play reports, with which properties and in what order. A Plays
 * holds the services that several plays share, and each Play inside it has its own scene, goals
 * and tracker. The tests drive the tracker through dispatched events or direct calls, then read
 * what was logged, stored for later or attributed. Most of them send the countdown event first,
 * because tracking is expected to begin there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Core/Analytics/IDeferredAnalyticsManager.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Attribution/IAttributionManager.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Interface/Levels/ILevelInfo.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/Bot/BotKilledEvent.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"

namespace {

using namespace Game::Quillon;
using Strings = std::vector<std::string>;

class HardLevel final : public Game::Interface::Levels::ILevelInfo {
public:
    Game::Interface::Levels::Difficulty GetDifficulty() const override {
        return Game::Interface::Levels::Difficulty::Hard;
    }
};

// The player at global level 11 (the twelfth), in pass 2 of group "base" on a Hard level.
class Progression final : public Game::Interface::Progression::IProgressionManager {
public:
    int GlobalLevelID() const override { return 11; }
    std::string ActiveGroupID() const override { return "base"; }
    int ActiveGroupLoop() const override { return 2; }
    int GroupLevelID() const override { return 4; }
    int WinStreak() const override { return 0; }
    int LoseStreak() const override { return 0; }
    bool DeferredLose() const override { return false; }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetCurrentLevel() const override {
        return std::make_shared<HardLevel>();
    }
    bool TryGetLevel(const std::string&, int,
                     std::shared_ptr<Game::Interface::Levels::ILevelInfo>&) const override {
        return false;
    }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int) const override {
        return nullptr;
    }
    // Results are ignored, so the progression keeps its fixed values however a play ends.
    void LevelWin(bool) override {}
    void LevelStart() override {}
    void LevelLose() override {}
    void ResetStats() override {}
    void Deferred(int, bool) override {}
};

// Keeps deferred events in memory, so a test can see what was stored and what was cancelled later.
class Deferred final : public Core::Analytics::IDeferredAnalyticsManager {
public:
    Handle StoreEvent(const std::string& name, const Core::Common::Properties& properties) override {
        kept.emplace_back(name, properties);
        // The size after the append serves as the handle, so the first two stored events get 1 and
        // 2.
        return static_cast<Handle>(kept.size());
    }
    // Only the handle is noted: a cancelled event stays in kept.
    void CancelEvent(Handle handle) override { cancelled.push_back(handle); }
    std::vector<std::pair<std::string, Core::Common::Properties>> kept;
    std::vector<Handle> cancelled;
};

// Records the names alone; the win test expects the list to stay empty.
class Attribution final : public Core::Attribution::IAttributionManager {
public:
    void Track(const std::string& name, const std::optional<Core::Common::Properties>&) override {
        names.push_back(name);
    }
    Strings names;
};

// Keeps the logged order, so comparing the result checks the order of the properties as well as
// their presence.
Strings Keys(const Core::Analytics::Testing::LoggedEvent& event) {
    Strings keys;
    for (const auto& parameter : event.parameters) keys.push_back(parameter.name);
    return keys;
}
std::string Value(const Core::Analytics::Testing::LoggedEvent& event, const std::string& key) {
    for (const auto& parameter : event.parameters)
        if (parameter.name == key) return parameter.value;
    // A visible marker tells a missing property from one that is present but empty.
    return "(missing)";
}
Strings Names(const Core::Analytics::Testing::LoggedEvents& logged) {
    Strings names;
    for (const auto& event : logged.Events()) names.push_back(event.name);
    return names;
}

// A level scene of "Level_12" with an unfinished fill goal and a goal of 20 bots, a shared
// profile and analytics service that outlive one play, and one tracker per play.
struct Plays {
    // Watching starts before a play exists, so the events of the first play are caught too.
    Plays() { logged.Watch(qan); }

    struct Play {
        // The services are bound before the goals manager and the tracker are instantiated, so
        // that the container can supply them.
        explicit Play(Plays& plays) : scene(MakeLevel(), "Level_12", "base", 4) {
            dispatcher = Core::Events::AttachEventLayer(*scene.container);
            auto& c = *scene.container;
            c.Bind<QuillonGameContext>().FromInstance(scene.context);
            c.Bind<Core::Analytics::QAN>().FromInstance(plays.qan);
            c.Bind<Core::Interface::Profile::IProfileManager>().FromInstance(plays.profile);
            c.Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(plays.progression);
            c.Bind<Core::Analytics::IDeferredAnalyticsManager>().FromInstance(plays.deferred);
            c.Bind<Core::Attribution::IAttributionManager>().FromInstance(plays.attribution);
            c.Bind<GoalsConfig>().FromInstance(GoalLooks::DefaultConfig());
            c.Bind<GoalControllerFactory>().AsSingle();
            scene.context->Prepare(1);
            goals = c.Instantiate<GoalsManager>();
            // Bound by instance, so whatever resolves a GoalsManager from here on gets the one the
            // test holds.
            c.Bind<GoalsManager>().FromInstance(goals);
            tracker = c.Instantiate<QuillonAnalyticsTracker>();
            // Sent last, when the goals manager and the tracker already exist to hear it.
            dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_PREPARE));
        }
        // The destructor body runs before the members are released, so the container is torn down
        // while the goals and the tracker are still held.
        ~Play() { scene.container->Teardown(); }

        // The order of the goals sets their number in the report: the fill goal becomes goal_0 and
        // the bots goal becomes goal_1.
        static std::shared_ptr<LevelData> MakeLevel() {
            auto level = Testing::RectangleLevel(0, 0, 1, 1);
            auto fill = std::make_shared<FillGoal>();
            fill->Count = 100;
            auto bots = std::make_shared<EnemiesKilledGoal>();
            bots->Count = 20;
            level->Goals = {fill, bots};
            return level;
        }
        void Send(const char* type) { dispatcher->Dispatch(CoreGameplayEvent(type)); }
        // Application events such as quit, focus and unfocus travel as signals, not as gameplay
        // events.
        void Signal(const char* type) { dispatcher->Dispatch(Core::Events::SignalEvent(type)); }

        // Declared first and therefore destroyed last, after the pointers below have been
        // released.
        Testing::LevelScene scene;
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        std::shared_ptr<GoalsManager> goals;
        std::shared_ptr<QuillonAnalyticsTracker> tracker;
    };

    // Declared first, so the loop is there before the services and outlives them.
    Engine::Runtime::TestLoop loop;
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Progression> progression = std::make_shared<Progression>();
    std::shared_ptr<Deferred> deferred = std::make_shared<Deferred>();
    std::shared_ptr<Attribution> attribution = std::make_shared<Attribution>();
};

TEST(QuillonAnalyticsTrackerTest,
     AWinReportsItsPropertiesInOrderAndLeavesTheAttributionToTheMarketingTracker) {
    Plays plays;
    Plays::Play play(plays);
    const std::string gameId = play.tracker->GameId();
    // 47 characters with the colon at index 36 leave 36 before it and 10 after it.
    EXPECT_EQ(gameId.size(), 47u);
    EXPECT_EQ(gameId[36], ':');

    play.Send(CoreGameplayEvent::START_GAME_COUNTDOWN);
    play.tracker->TrackLevelWin();
    play.tracker->TrackLevelLoss();  // a second end of the same play is ignored

    // The loss tracked after the win leaves no entry, neither level_loss nor goals_unfulfilled.
    ASSERT_EQ(Names(plays.logged), (Strings{"level_start", "level_win"}));
    const auto start = plays.logged.Events()[0];
    EXPECT_EQ(Keys(start), (Strings{"layout", "attempt", "difficulty", "loop", "group_id", "source"}));
    EXPECT_EQ(Value(start, "layout"), "Level_12");
    EXPECT_EQ(Value(start, "difficulty"), "Hard");
    EXPECT_EQ(Value(start, "loop"), "2");
    EXPECT_EQ(Value(start, "group_id"), "base");
    EXPECT_EQ(Value(start, "source"), "test");
    // The id is a shared parameter of the service, which is why it is not among the event's own
    // keys above.
    EXPECT_EQ(plays.qan->Parameters().Get("game_id"), gameId) << "the play's id goes with each of its events";
    // A win repeats the first five keys of the start event and puts timer, revive and target_index
    // where source was.
    EXPECT_EQ(Keys(plays.logged.Events()[1]), (Strings{"layout", "attempt", "difficulty", "loop", "group_id",
                                                       "timer", "revive", "target_index"}));
    EXPECT_TRUE(plays.attribution->names.empty()) << "the marketing tracker alone reports a won level";

    // The game state change ends the life of the shared id, so events sent after the play do not
    // carry it.
    play.dispatcher->Dispatch(Core::Events::SignalEvent(Core::Interface::GameState::GameStateEvent::CHANGE));
    EXPECT_FALSE(plays.qan->Parameters().ContainsKey("game_id"));
}

// The count lives in the shared profile, so it outlasts each Play: two losses lead to attempts 2
// and 3, the third play wins, and the fourth starts at 1 again.
TEST(QuillonAnalyticsTrackerTest, AttemptsCountUpUntilAWin) {
    Plays plays;
    std::vector<int> attempts;
    for (int play = 0; play < 3; ++play) {
        // Torn down at the end of each pass, so two trackers never listen at the same time.
        Plays::Play loss(plays);
        loss.Send(CoreGameplayEvent::START_GAME_COUNTDOWN);
        attempts.push_back(loss.scene.context->Attempt);
        if (play < 2)
            loss.tracker->TrackLevelLoss();
        else
            loss.tracker->TrackLevelWin();
    }
    Plays::Play next(plays);
    next.Send(CoreGameplayEvent::START_GAME_COUNTDOWN);
    attempts.push_back(next.scene.context->Attempt);
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3, 1}));
    // The stored record already shows the attempt of the play just started, not the 3 of the play
    // that was won.
    EXPECT_EQ(plays.profile->Get<StatsRecord>()->LastAttempt(), 1);
}

TEST(QuillonAnalyticsTrackerTest, ALossListsEveryGoalWithWhatIsMissing) {
    Plays plays;
    Plays::Play play(plays);
    play.Send(CoreGameplayEvent::START_GAME_COUNTDOWN);
    // Seven of the 20 bots are killed, so 20 - 7 = 13 must be reported as missing for goal_1.
    for (int i = 0; i < 7; ++i)
        play.dispatcher->Dispatch(BotKilledEvent(BotKilledEvent::KILLED, typeid(SprinklerBot), {1, 1}));
    // One continue before the loss is expected to show as a revive value of 1.
    play.Send(CoreGameplayEvent::CONTINUE_GAME);
    play.tracker->TrackLevelLoss();

    ASSERT_EQ(Names(plays.logged), (Strings{"level_start", "level_loss", "goals_unfulfilled"}));
    EXPECT_EQ(Value(plays.logged.Events()[1], "revive"), "1");
    const auto goals = plays.logged.Events()[2];
    EXPECT_EQ(Keys(goals),
              (Strings{"layout", "goal_0_name", "goal_0_amount", "goal_1_name", "goal_1_amount"}));
    EXPECT_EQ(Value(goals, "goal_0_name"), "FillGoal");
    // The amount expected here is 1 although the goal's Count is 100, so it is not simply the
    // stored Count.
    EXPECT_EQ(Value(goals, "goal_0_amount"), "1");
    EXPECT_EQ(Value(goals, "goal_1_name"), "EnemiesKilledGoal");
    EXPECT_EQ(Value(goals, "goal_1_amount"), "13");
}

// One way to leave a level: the event to send, whether it goes out as a signal, and the source the
// exit must report.
struct LeaveCase {
    const char* event;
    bool signal;
    const char* source;
};

// GoogleTest finds this by argument-dependent lookup and prints the source in its messages instead
// of the raw bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.source;
}

class QuillonAnalyticsLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(QuillonAnalyticsLeaveTest, ReportsAnExitWithItsSource) {
    Plays plays;
    Plays::Play play(plays);
    play.Send(CoreGameplayEvent::START_GAME_COUNTDOWN);
    if (GetParam().signal)
        play.Signal(GetParam().event);
    else
        play.Send(GetParam().event);
    ASSERT_EQ(Names(plays.logged), (Strings{"level_start", "level_exit", "goals_unfulfilled"}));
    // An exit has the same keys as a win, with source added at the end.
    EXPECT_EQ(Keys(plays.logged.Events()[1]), (Strings{"layout", "attempt", "difficulty", "loop", "group_id",
                                                       "timer", "revive", "target_index", "source"}));
    EXPECT_EQ(Value(plays.logged.Events()[1], "source"), GetParam().source);
}

// The source also names each case, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, QuillonAnalyticsLeaveTest,
    ::testing::Values(LeaveCase{CoreGameplayEvent::LEAVE_GAME, false, "settings_exit"},
                      LeaveCase{CoreGameplayEvent::RESTART_GAME, false, "settings_retry"},
                      LeaveCase{CoreGameplayEvent::RESTART_GAME_CORE, false, "core_retry"},
                      LeaveCase{Core::Events::ApplicationEventSignal::QUIT, true, "application"}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.source); });

TEST(QuillonAnalyticsTrackerTest, TheBackgroundDefersTheExitAndComingBackCancelsIt) {
    Plays plays;
    Plays::Play play(plays);
    play.Signal(Core::Events::ApplicationEventSignal::UNFOCUS);
    EXPECT_TRUE(play.tracker->IsAppInFocus()) << "nothing is tracked before the countdown";

    play.Send(CoreGameplayEvent::START_GAME_COUNTDOWN);
    play.Signal(Core::Events::ApplicationEventSignal::UNFOCUS);
    // Going to the background logs nothing yet: the exit and its goals event are only stored with
    // the deferred manager.
    EXPECT_EQ(Names(plays.logged), Strings{"level_start"});
    ASSERT_EQ(plays.deferred->kept.size(), 2u);
    EXPECT_EQ(plays.deferred->kept[0].first, "level_exit");
    std::optional<std::string> source;
    EXPECT_TRUE(plays.deferred->kept[0].second.TryGetValue("source", source));
    EXPECT_EQ(source, "application");
    EXPECT_EQ(plays.deferred->kept[1].first, "goals_unfulfilled");

    play.Signal(Core::Events::ApplicationEventSignal::FOCUS);
    // Both stored events are cancelled by the handles that StoreEvent gave out, in the order they
    // were stored.
    EXPECT_EQ(plays.deferred->cancelled,
              (std::vector<Core::Analytics::IDeferredAnalyticsManager::Handle>{1, 2}));
    // The play must be running again, or the loss tracked next would be ignored as a second end.
    EXPECT_EQ(play.tracker->Status(), GameStatus::Playing);
    play.tracker->TrackLevelLoss();
    EXPECT_EQ(Names(plays.logged), (Strings{"level_start", "level_loss", "goals_unfulfilled"}));
}

}  // namespace
