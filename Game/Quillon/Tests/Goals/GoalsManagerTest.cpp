/*
 * Runs goal logic against a real GoalsManager in a level container and checks counting,
 * completion, fill goals, load failures and teardown. The Goals fixture builds a small level from
 * the given goals, dispatches START_GAME_PREPARE so the manager creates its controllers, and then
 * feeds in kills and fill amounts as events. Counters and progress events change at once, while a
 * counting goal's COMPLETED waits for a flight that needs the frame loop stepped. GoalRecorder
 * listens on the same dispatcher and notes what the goals announce. The cheat tests at the end
 * reuse the fixture for the provider's list and check its bindings on a bare container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatData.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/FillEvent.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Goals/GoalsCheatsProvider.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/Bot/BotKilledEvent.h"
#include "Game/Quillon/Mechanics/Cherry/CherryEvent.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoalController.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketGoal.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBot.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"

namespace {

using namespace Game::Quillon;

// Not registered by hand: creating it through a container that has the event layer attached is
// what subscribes it.
class GoalRecorder final : public Core::Events::HandlesEvents<GoalRecorder> {
public:
    // The methods take no parameters, so no payload names are listed; the recorder notes that an
    // event came, not which goal sent it.
    static void DeclareHandlers(Core::Events::HandlerTable<GoalRecorder>& t) {
        t.On(GoalEvent::COMPLETED, &GoalRecorder::OnCompleted)
            .On(GoalEvent::UNCOMPLETED, &GoalRecorder::OnUncompleted)
            .On(GoalProgressEvent::PROGRESS_CHANGED, &GoalRecorder::OnProgress);
    }
    void Inject(Engine::Container::Injector&) {}
    void OnCompleted() { events.emplace_back("COMPLETED"); }
    void OnUncompleted() { events.emplace_back("UNCOMPLETED"); }
    // Counted apart from events, so that tests can compare the exact sequence of completions
    // without progress entries in between.
    void OnProgress() { ++progress; }
    std::vector<std::string> events;
    int progress = 0;
};

// A goal whose flight to its panel always fails.
class FlightlessGoal final : public CountableGoal {
public:
    // Adds no fields of its own and passes the visitor on to the base.
    template <class V>
    void Describe(V& v) {
        CountableGoal::Describe(v);
    }
};
// Replaces the flight alone; counting and completion stay those of CountingGoalController, which
// is what the test wants to see survive the failure.
class FlightlessGoalController final : public CountingGoalController<FlightlessGoal> {
protected:
    Engine::Tasks::Task<> FlyToPanel(Engine::Scene::Vec2Int, Engine::Tasks::CancellationToken) override {
        return Fail();
    }

private:
    static Engine::Tasks::Task<> Fail() {
        // Throws a frame later, when the call that raised the counter has already returned.
        co_await Engine::Tasks::NextFrame();
        throw std::runtime_error("no panel");
    }
};

// Returns the base pointer so goals of different kinds fit in one list. For a FillGoal the count
// is a percentage: 50 becomes a target of 0.5.
template <class T>
std::shared_ptr<GoalData> Goal(int count) {
    auto goal = std::make_shared<T>();
    goal->Count = count;
    return goal;
}

// Construction order matters throughout: attach the event layer, bind what the manager needs,
// create the manager and the recorder, and only then dispatch the preparation.
struct Goals {
    explicit Goals(std::vector<std::shared_ptr<GoalData>> goals, int levelTime = 0,
                   std::shared_ptr<GoalsConfig> config = GoalLooks::DefaultConfig())
        : scene(MakeLevel(std::move(goals), levelTime)) {
        // Has to precede the Instantiate calls below, which rely on it to subscribe the new
        // objects.
        dispatcher = Core::Events::AttachEventLayer(*scene.container);
        scene.container->Bind<QuillonGameContext>().FromInstance(scene.context);
        scene.container->Bind<GoalsConfig>().FromInstance(std::move(config));
        scene.container->Bind<GoalControllerFactory>().AsSingle();
        scene.context->Prepare(1);
        manager = scene.container->Instantiate<GoalsManager>();
        // Bound as an instance so that objects created later, such as the cheats provider, get
        // this same manager.
        scene.container->Bind<GoalsManager>().FromInstance(manager);
        recorder = scene.container->Instantiate<GoalRecorder>();
        // The recorder already exists here, so it would also catch events sent during preparation.
        // Controllers can be looked up from this point on.
        dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_PREPARE));
    }
    // Also runs after a test has torn the container down itself, so Teardown has to accept a
    // second call.
    ~Goals() { scene.container->Teardown(); }

    // Static because it runs in the initializer list, before the other members exist. A levelTime
    // of 0 is the untimed level most tests play.
    static std::shared_ptr<LevelData> MakeLevel(std::vector<std::shared_ptr<GoalData>> goals, int levelTime) {
        auto level = Testing::RectangleLevel(0, 0, 1, 1);
        level->Goals = std::move(goals);
        level->LevelTime = levelTime;
        return level;
    }
    // Takes the bot's class alone, so tests can write typeid(SprinklerBot) without creating a bot.
    void Kill(const std::type_info& bot) {
        dispatcher->Dispatch(BotKilledEvent(BotKilledEvent::KILLED, bot, {1, 1}));
    }
    // The event carries no amount, so the fraction must be stored in the context first; in the
    // other order the goal would judge the previous value.
    void Fill(float fraction) {
        scene.context->SetFillPercent(fraction);
        dispatcher->Dispatch(FillEvent(FillEvent::FILL));
    }
    // Gives null when the controller at that index has another type, and at() throws when there is
    // none, for example after a stopped preparation. Indexes follow the order of the goals passed
    // in.
    template <class T>
    std::shared_ptr<T> Controller(std::size_t index) {
        return std::dynamic_pointer_cast<T>(manager->Controllers().at(index));
    }

    // Declared first, so it exists before anything that may start a task and is destroyed after
    // the scene.
    Engine::Runtime::TestLoop loop;
    Testing::LevelScene scene;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<GoalsManager> manager;
    std::shared_ptr<GoalRecorder> recorder;
};

TEST(GoalsManagerTest, ALevelWithoutGoalsPlaysAFillGoalOfFifty) {
    // Must be in place before the fixture, because the message is logged while the fixture is
    // being constructed.
    Engine::Log::LogCapture log;
    Goals goals({});
    EXPECT_TRUE(log.Contains("Goals is Empty!"));
    ASSERT_EQ(goals.manager->Controllers().size(), 1u);
    auto fill = goals.Controller<FillGoalController>(0);
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->Target(), 0.5f);
    EXPECT_EQ(fill->ConfigId(), "FillGoalDescriptor");
    EXPECT_EQ(fill->ToString(), "[GoalController([FillGoal(50)])]");
}

// The goal for 0 kills is complete from the start and stays at 0. The goal for 1 goes to 1 on the
// first kill and ignores the second. Two kills on two goals thus give one progress event and, once
// the flight lands, one COMPLETED.
TEST(GoalsManagerTest, CountsAreClampedAndCompleteWhenTheFlightLands) {
    Goals goals({Goal<EnemiesKilledGoal>(0), Goal<EnemiesKilledGoal>(1)});
    auto none = goals.Controller<EnemiesKilledGoalController>(0);
    auto one = goals.Controller<EnemiesKilledGoalController>(1);
    EXPECT_TRUE(none->IsCompleted());
    goals.Kill(typeid(SprinklerBot));
    goals.Kill(typeid(SprinklerBot));
    EXPECT_EQ(none->Counter(), 0);
    EXPECT_EQ(one->Counter(), 1);
    EXPECT_EQ(goals.recorder->progress, 1);
    EXPECT_TRUE(goals.recorder->events.empty()) << "completion waits for the flight";
    goals.loop.StepFrames(3);
    EXPECT_EQ(goals.recorder->events, std::vector<std::string>{"COMPLETED"});
    EXPECT_TRUE(goals.manager->AllGoalsCompleted());
    EXPECT_EQ(one->GetStatus(), "1/1");
}

// Tears the level's container down on the first completion it hears.
class TearDownOnCompletion final : public Core::Events::HandlesEvents<TearDownOnCompletion> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<TearDownOnCompletion>& t) {
        t.On(GoalEvent::COMPLETED, &TearDownOnCompletion::OnCompleted);
    }
    void Inject(Engine::Container::Injector&) {}
    // Counts before tearing down, so the completion that triggers the teardown is included.
    void OnCompleted() {
        ++heard;
        // The exchange empties the member before the call, so the teardown runs once even if
        // another completion arrives during it.
        if (teardown) std::exchange(teardown, nullptr)();
    }
    std::function<void()> teardown;
    int heard = 0;
};

// One kill completes both goals, so both flights are under way when the first landing tears the
// level down from inside the event.
TEST(GoalsManagerTest, ACompletionHandlerThatTearsTheLevelDownLeavesTheOtherGoalsSafe) {
    Goals goals({Goal<EnemiesKilledGoal>(1), Goal<EnemiesKilledGoal>(1)});
    auto handler = goals.scene.container->Instantiate<TearDownOnCompletion>();
    // From here the container is the only owner of the manager and its controllers.
    goals.manager.reset();
    goals.recorder.reset();
    handler->teardown = [&] { goals.scene.container->Teardown(); };
    goals.Kill(typeid(SprinklerBot));
    // Steps more frames than one flight needs, so a second completion would have time to show up.
    goals.loop.StepFrames(5);
    EXPECT_EQ(handler->heard, 1) << "the second goal's completion never reaches a torn-down level";
}

// A killed SprinklerBot counts for the general goal and for its own kind, but not for the mosquito
// goal. Targets of 5 keep the goals open, so no completion interferes.
TEST(GoalsManagerTest, KillsCountForTheirOwnKindOnly) {
    Goals goals({Goal<EnemiesKilledGoal>(5), Goal<SprinklerBotGoal>(5), Goal<MosquitoBotGoal>(5)});
    goals.Kill(typeid(SprinklerBot));
    EXPECT_EQ(goals.Controller<EnemiesKilledGoalController>(0)->Counter(), 1);
    EXPECT_EQ((goals.Controller<CountingGoalController<SprinklerBotGoal>>(1)->Counter()), 1);
    EXPECT_EQ((goals.Controller<CountingGoalController<MosquitoBotGoal>>(2)->Counter()), 0);
}

// The activated mechanic's class selects the goal: a paint bucket raises the first counter to 1
// and leaves the speed-up goal at 0.
TEST(GoalsManagerTest, BoostersCountForTheGoalsOfTheirKind) {
    Goals goals({Goal<PaintBucketGoal>(2), Goal<SpeedUpGoal>(2)});
    goals.dispatcher->Dispatch(
        BoosterEvent(BoosterEvent::ACTIVATED, std::make_shared<PaintBucketMechanic>(2), {1, 0}));
    EXPECT_EQ((goals.Controller<CountingGoalController<PaintBucketGoal>>(0)->Counter()), 1);
    EXPECT_EQ((goals.Controller<CountingGoalController<SpeedUpGoal>>(1)->Counter()), 0);
}

// The piece's pick-ups count once each up to the target; the spawner finds the goal by its
// mechanic's exact class and reads that target.
TEST(GoalsManagerTest, CherriesCountForTheCherryGoalUpToItsTarget) {
    Goals goals({Goal<SprinklerBotGoal>(1), Goal<CherryGoal>(2), Goal<EnemiesKilledGoal>(1)});
    auto cherries = goals.Controller<CherryGoalController>(1);
    ASSERT_NE(cherries, nullptr);
    EXPECT_EQ(goals.manager->GetGoalMechanicController<CherryMechanic>(), cherries);
    // The sprinkler goal is filed under BotMechanic, not SprinklerBot, so the lookup by the bot's
    // own class finds nothing and the one by BotMechanic returns the first controller.
    EXPECT_EQ(goals.manager->GetGoalMechanicController<SprinklerBot>(), nullptr);
    EXPECT_EQ(goals.manager->GetGoalMechanicController<BotMechanic>(), goals.manager->Controllers()[0]);
    EXPECT_EQ(cherries->ConfigId(), "CherryGoalDescriptor");
    const Game::Interface::Quillon::ICountableGoal& target = *cherries;
    EXPECT_EQ(target.Count(), 2);
    // One picked up by the piece through the level's own cherry controller, two more announced.
    auto pickUps = goals.scene.container->Instantiate<CherryMechanicController>();
    auto cherry = std::make_shared<CherryMechanic>();
    // The cherry has to lie in the cell before the tick, which then treats it as picked up at {0,
    // 0}.
    goals.scene.context->Grid()->RequireCell({0, 0})->AddMechanic(cherry);
    pickUps->Tick(cherry, *goals.scene.context->Grid(), {0, 0});
    // Announces cells {1, 0} and {2, 0}, making three pick-ups against a target of 2. The last one
    // changes neither the counter nor the number of progress events.
    for (int i = 1; i < 3; ++i) goals.dispatcher->Dispatch(CherryEvent(CherryEvent::COLLECTED, {i, 0}));
    EXPECT_EQ(cherries->Counter(), 2);
    EXPECT_EQ(goals.Controller<EnemiesKilledGoalController>(2)->Counter(), 0);
    EXPECT_EQ(goals.recorder->progress, 2);
    goals.loop.StepFrames(3);
    EXPECT_EQ(goals.recorder->events, std::vector<std::string>{"COMPLETED"});
}

// Against a target of 0.5, the amounts 0.6, 0.4 and 0.7 complete, reopen and complete the goal
// again. No frames are stepped, since a fill goal announces its state without a flight. The open
// kill goal keeps AllGoalsCompleted false throughout.
TEST(GoalsManagerTest, TheFillGoalGoesBackAndForthWhileAnotherGoalIsOpen) {
    Goals goals({Goal<FillGoal>(50), Goal<EnemiesKilledGoal>(1)});
    goals.Fill(0.6f);
    goals.Fill(0.4f);
    goals.Fill(0.7f);
    EXPECT_EQ(goals.recorder->events, (std::vector<std::string>{"COMPLETED", "UNCOMPLETED", "COMPLETED"}));
    EXPECT_FALSE(goals.manager->AllGoalsCompleted());
}

// With a level time of 30, reaching 0.9 of a 0.5 target sends no event; the result shows when
// AllGoalsCompleted is called.
TEST(GoalsManagerTest, ATimedFillGoalIsDecidedOnlyByAsking) {
    Goals goals({Goal<FillGoal>(50)}, 30);
    goals.Fill(0.9f);
    EXPECT_TRUE(goals.recorder->events.empty());
    EXPECT_TRUE(goals.manager->AllGoalsCompleted());
}

// The configuration knows kill goals alone. The first goal gets its controller, the fill goal
// fails, and the third is not created although its configuration exists, which leaves one
// controller and a load error naming the fill goal.
TEST(GoalsManagerTest, AGoalWithoutConfigurationStopsThePreparationAndIsReported) {
    Engine::Log::LogCapture log;
    Goals goals(
        {Goal<EnemiesKilledGoal>(1), Goal<FillGoal>(80), Goal<EnemiesKilledGoal>(2)}, 0,
        std::make_shared<GoalsConfig>(std::vector<GoalDescriptor>{
            {"EnemiesKilledGoalDescriptor", std::make_shared<GoalConfigOf<EnemiesKilledGoal>>("", "")}}));
    EXPECT_TRUE(
        log.Contains("[GoalControllerFactory.Create] No matching config found for goal: [FillGoal(80)]"));
    EXPECT_EQ(goals.manager->Controllers().size(), 1u);
    ASSERT_TRUE(goals.manager->LoadError().has_value());
    EXPECT_NE(goals.manager->LoadError()->find("[FillGoal(80)]"), std::string::npos);
}

TEST(GoalsManagerTest, AFailedFlightStillCompletesTheGoal) {
    // Must come before the fixture, whose constructor already has the factory create the
    // controller. It is made on the class, not on the factory instance in the container.
    GoalControllerFactory::Register<FlightlessGoal, FlightlessGoalController>();
    Engine::Log::LogCapture log;
    Goals goals({Goal<FlightlessGoal>(1)}, 0,
                std::make_shared<GoalsConfig>(std::vector<GoalDescriptor>{
                    {"FlightlessDescriptor", std::make_shared<GoalConfigOf<FlightlessGoal>>("", "")}}));
    auto controller = goals.Controller<FlightlessGoalController>(0);
    // Raises the counter directly, with no event in between, and reaches the target of 1 in one
    // step.
    controller->Increment(1, {0, 0});
    goals.loop.StepFrames(3);
    // The failure has to be logged as well as survived, so a missing panel does not pass
    // unnoticed.
    EXPECT_TRUE(log.Contains("no panel"));
    EXPECT_EQ(goals.recorder->events, std::vector<std::string>{"COMPLETED"});
}

// The kill starts a flight, and the block ends before a frame is stepped, so level and loop are
// destroyed with the flight still pending.
TEST(GoalsManagerTest, AFlightOutlivingItsLevelDoesNothing) {
    // A weak pointer observes the controller without keeping it alive, so expiry shows that no
    // pending flight still owns it.
    std::weak_ptr<GoalController> watch;
    {
        Goals goals({Goal<EnemiesKilledGoal>(1)});
        watch = goals.manager->Controllers()[0];
        goals.Kill(typeid(SprinklerBot));
    }
    // A fresh loop gives a leftover continuation the chance to run, which would expose access to
    // the destroyed level.
    Engine::Runtime::TestLoop loop;
    loop.StepFrames(3);
    EXPECT_TRUE(watch.expired());
}

}  // namespace

namespace {

// The fill goal gets no button, so one entry remains for two goals. Pressing it takes the kill
// goal from 0 to 3 of 4, leaving the last step to be played.
TEST(GoalsCheatsTest, ListsCountableGoalsAndBringsThemOneShort) {
    Goals goals({Goal<FillGoal>(50), Goal<EnemiesKilledGoal>(4)});
    auto provider = goals.scene.container->Instantiate<GoalsCheatsProvider>();
    EXPECT_EQ(provider->Priority(), 10);
    auto lists = provider->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "GOALS");
    ASSERT_EQ(lists[0].Cheats().size(), 1u);
    // Lists hold cheats by a common base, so the cast checks that this one is a button before its
    // label is read.
    auto button = std::dynamic_pointer_cast<Core::Admin::Button>(lists[0].Cheats()[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label(), "Part complete goal [EnemiesKilledGoal(4)]");
    EXPECT_EQ(button->Execute(Core::Admin::CheatData{}), Core::Admin::CheatAction::Hide);
    EXPECT_EQ(goals.Controller<EnemiesKilledGoalController>(1)->Counter(), 3);
    // The cheat sets the counter without a progress event, unlike a kill.
    EXPECT_EQ(goals.recorder->progress, 0);
}

// Asks whether the bindings exist and resolves neither, as this bare container has no goals
// manager for the provider to use.
TEST(GoalsCheatsTest, AreBoundBehindTheCheatContract) {
    auto container = Engine::Container::Container::CreateRoot("Level");
    GoalsCheatsProvider::Bind(*container);
    // The binding alone: the provider resolves in a level scene, where the goals manager is.
    EXPECT_TRUE(container->HasBinding<Core::Admin::ICheatProvider>());
    EXPECT_TRUE(container->HasBinding<GoalsCheatsProvider>());
}

}  // namespace
