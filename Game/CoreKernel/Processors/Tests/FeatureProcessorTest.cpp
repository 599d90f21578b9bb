/*
 * Drives a FeatureProcessor made directly, without the factory, through user actions, auto runs,
 * undo and simulation. Make creates the processor, Main, Post and Auto install scripted builders
 * in it, and Act and AutoRun run it and keep the reports. Two shared journals record the outcome:
 * one gets what ran and which animations started or ended, the other which builder was asked at
 * which step. Many checks compare a whole journal, so an extra, missing or reordered entry fails
 * them. Make replaces the processor but not the journals or reports, which a test must clear
 * itself before reading them afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/CoreKernel/Processors/Tests/ProcessorTesting.h"

namespace {

using namespace ProcessorTesting;
using Game::CoreKernel::Processors::Mode;

// Members are destroyed in reverse order, so the loop goes last, after the processor, the host and
// the controller. The host takes the controller in its initializer and must stay declared below
// it.
class FeatureProcessorTest : public ::testing::Test {
protected:
    // The animation cache is filled once for the suite, before the first fixture is made, and the
    // tests share it.
    static void SetUpTestSuite() {
        AnimationModule module;
        module.Add<Blink>("Blink");
        GraphAnimationInjector::InitializeAnimationCache(module);
    }
    // Runs after the member initializers, so host is already set when the controller receives it.
    // The controller is then ready before Make passes its address to a processor.
    FeatureProcessorTest() { controller.Initialize(host); }
    // The scene manager is a shared instance, so it is reset to keep one test's scene state from
    // reaching the next. This body runs before the members are destroyed.
    ~FeatureProcessorTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Must come before Main, Post, Auto, Act and AutoRun, which use processor without a null
    // check. A second call starts with no builders and no history, since both belong to the
    // processor.
    void Make(Mode mode) {
        processor = std::make_shared<FeatureProcessor>(mode, &controller);
        processor->Initialize(nullptr);
    }
    // The settings say Gameplay whatever mode Make was given. Install does not filter on it, so
    // the simulation test can use the same builders; choosing classes by mode is left to
    // ProcessorFactory.
    std::shared_ptr<MainBuilder> Main(FeatureProcessType type, Script script,
                                      const std::vector<LevelObjectType>& types = {LevelObjectType::Cell}) {
        auto builder = std::make_shared<MainBuilder>(
            std::move(script), std::make_shared<ProcessBuilderAttribute>(type, Mode::Gameplay), journal,
            asked);
        processor->Install(builder, types);
        return builder;
    }
    // One choice instead of two booleans, because a settings record keeps just one of the two
    // flags. For Late, the setter called second gets false, which leaves the late flag in place.
    enum class Kind { Plain, Late, UserAction };
    // Count is among the default types for the sake of auto runs, which have no target: a
    // post-process listed under Cell alone follows a run on a cell but not an auto run.
    std::shared_ptr<PostBuilder> Post(FeatureProcessType type, Script script, Kind kind = Kind::Plain,
                                      const std::vector<LevelObjectType>& types = {LevelObjectType::Cell,
                                                                                   LevelObjectType::Count}) {
        auto settings = std::make_shared<PostProcessBuilderAttribute>(type, Mode::Gameplay);
        settings->SetLateProcessing(kind == Kind::Late);
        settings->SetRequireUserAction(kind == Kind::UserAction);
        auto builder = std::make_shared<PostBuilder>(std::move(script), settings, journal, asked);
        processor->Install(builder, types);
        return builder;
    }
    // Takes no object types, since an auto run has no target to choose builders by. Its undo is
    // journaled with -1 where a target's id would stand.
    std::shared_ptr<AutoBuilder> Auto(FeatureProcessType type, Script script) {
        auto builder = std::make_shared<AutoBuilder>(
            std::move(script), std::make_shared<AutoProcessBuilderAttribute>(type, Mode::Gameplay), journal,
            asked);
        processor->Install(builder);
        return builder;
    }
    // Runs a user action on `cell`, keeping what the callback is given.
    bool Act(const std::shared_ptr<Piece>& target) {
        return processor->Process(target,
                                  [this](const FeatureProcessor::Report& r) { reports.push_back(r); });
    }
    bool AutoRun() {
        return processor->AutoProcess([this](const FeatureProcessor::Report& r) { reports.push_back(r); });
    }
    // Answers are used up one per ask, and after them the script's otherwise applies. Fires("box")
    // therefore builds in the first run and declines in the second, while Fires("box", 2) lasts
    // for two runs.
    static Script Fires(const char* name, int times = 1) { return {name, std::deque<bool>(times, true)}; }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    AnimationGraphController controller;
    std::shared_ptr<Host> host = std::make_shared<Host>(controller);
    // Held by shared pointer because builders and their processes write to it too, and an
    // animation may journal its end after the processor is gone.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Entries have the form name@step. Main builders are asked at step -1, before the run reaches
    // step 0.
    std::shared_ptr<Journal> asked = std::make_shared<Journal>();
    std::shared_ptr<FeatureProcessor> processor;
    // Kept in call order, null reports included, so index 2 is the third run that called back.
    std::vector<FeatureProcessor::Report> reports;
    // The ids 7 and 8 turn up in undo entries: "box undo 8 1" is the box process being undone on
    // the ice.
    std::shared_ptr<Piece> cell = std::make_shared<Piece>(7, LevelObjectType::Cell);
    std::shared_ptr<Piece> ice = std::make_shared<Piece>(8, LevelObjectType::Ice);
};

TEST_F(FeatureProcessorTest, MainProcessesAreAllBuiltBeforeAnyRunsAndTheirAnimationsPlayAfterTheCall) {
    Make(Mode::Gameplay);
    std::vector<bool> seen;
    Script boxScript = Fires("box");
    // Box's data half runs before Ice's, so finding Ice here proves that building was finished
    // first. The out-of-range types Count and -1 must give null instead of reading outside the
    // table.
    boxScript.onProcess = [&](ProcessingContext& c) {
        seen = {c.Get<Change>(FeatureProcessType::Ice) != nullptr,
                c.Get<Change>(FeatureProcessType::Box) != nullptr,
                c.Get<Change>(FeatureProcessType::Bomb) != nullptr,
                c.Get<Change>(FeatureProcessType::Count) != nullptr,
                c.Get<Change>(static_cast<FeatureProcessType>(-1)) != nullptr};
    };
    auto box = Main(FeatureProcessType::Box, boxScript);
    Main(FeatureProcessType::Ice, Fires("ice"));
    Main(FeatureProcessType::Bomb, {"bomb"});  // builds nothing

    // A target whose type has no builders changes nothing.
    EXPECT_FALSE(Act(ice));
    // A null target just returns false, unlike an object whose type is out of range, which throws.
    EXPECT_FALSE(processor->Process(nullptr));
    EXPECT_EQ(processor->FrameIndex(), 0);
    EXPECT_EQ(processor->FrameId(), 0);
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(Act(cell));
    // Both main processes see both bits (0x1800: Box and Ice) at step 0; the first already finds
    // the second's data process. Their animations start when the call commits them.
    EXPECT_EQ(*journal, (Journal{"box 0 1800", "ice 0 1800", "box:start", "ice:start"}));
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(processor->FrameIndex(), 1);
    EXPECT_EQ(processor->FrameId(), 1);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_NE(reports[0], nullptr);
    // Two entries, not three: the Bomb builder has no scripted answer and declined.
    ASSERT_EQ(reports[0]->size(), 2u);
    EXPECT_EQ(reports[0]->at(0)->DataProcess, box->lastBuilt);
    EXPECT_TRUE(processor->HasProcesses());
    // Both working sets are empty again after the run; its processes now live in the report and
    // the history.
    EXPECT_TRUE(processor->LocalProcesses().empty());
    for (const auto& entry : processor->BatchProcesses()) EXPECT_EQ(entry, nullptr);

    // The view halves' animations were committed at the end of the call and play frame by frame.
    journal->clear();
    loop.StepFrames(3, 0.1f);
    EXPECT_EQ(*journal, (Journal{"box:end", "ice:end"}));

    // Nothing built: the counters go back.
    EXPECT_FALSE(Act(cell));
    // Box and Ice have spent their single answers. A counter left at 2 would stand for a run that
    // has no history entry.
    EXPECT_EQ(processor->FrameIndex(), 1);
    EXPECT_EQ(processor->FrameId(), 1);
}

// One main ask and 128 post asks make 129, and the last is at step 127 because steps count from 0.
// Reaching the limit logs an error but does not throw: the call still returns true, and the 129
// processes are reported and stay in the history.
TEST_F(FeatureProcessorTest, AlwaysFiringPostProcessIsStoppedAfter128StepsAndTheRunIsRecorded) {
    Make(Mode::Gameplay);
    Main(FeatureProcessType::Box, Fires("box"));
    Script loop{"spin"};
    loop.otherwise = true;
    Post(FeatureProcessType::Hidden, loop);
    ASSERT_TRUE(Act(cell));
    EXPECT_EQ(asked->size(), 1u + 128u);
    EXPECT_EQ(asked->back(), "spin@127");
    EXPECT_EQ(
        log.Texts(Engine::Log::Level::Error),
        (std::vector<std::string>{
            "Infinite loop in FeatureProcessor.BuildAndRunPostProcesses detected! Processes: Hidden;"}));
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_NE(reports[0], nullptr);
    EXPECT_EQ(reports[0]->size(), 129u);
    EXPECT_TRUE(processor->HasProcesses());
}

// Which builder is asked at which step, for a plain (non-late) and a late post-process whose
// answers are scripted: a late pass follows the first non-late pass and every non-late pass
// that fired; a late pass that fired starts a new cycle; a quiet non-late pass after the first
// cycle, or a quiet late pass, ends it.
TEST_F(FeatureProcessorTest, LatePostProcessesRunAfterThePlainOnesAndMakeThemRunAgain) {
    struct Case {
        std::deque<bool> plain;
        std::deque<bool> late;
        Journal asked;
    };
    // In the second case plain fires at step 0 and is quiet at 1, then late fires at 2 and is
    // quiet at 3. That firing starts a new cycle, where plain is quiet at 4 and the run ends, so
    // late's third answer, true, is never asked for.
    const std::vector<Case> cases = {
        {{}, {}, {"plain@0", "late@1"}},
        {{true}, {true, false, true}, {"plain@0", "plain@1", "late@2", "late@3", "plain@4"}},
        {{false, true}, {true}, {"plain@0", "late@1", "late@2", "plain@3", "plain@4", "late@5"}},
        {{false}, {true, false, true}, {"plain@0", "late@1", "late@2", "plain@3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.asked));
        Make(Mode::Gameplay);
        asked->clear();
        Main(FeatureProcessType::Box, Fires("box"));
        // Late is installed before plain, yet plain is asked first: the late flag decides the
        // order, not the order of installing.
        Post(FeatureProcessType::Ice, {"late", c.late}, Kind::Late);
        Post(FeatureProcessType::Layer, {"plain", c.plain});
        ASSERT_TRUE(Act(cell));
        asked->erase(asked->begin());  // the main builder
        EXPECT_EQ(*asked, c.asked);
    }
}

TEST_F(FeatureProcessorTest, UserActionPostProcessesFireOnlyInTheFirstStepAfterAUserAction) {
    Make(Mode::Gameplay);
    Main(FeatureProcessType::Box, Fires("box"));
    // Eager says yes whenever asked, so a single ask shows that the builder is left out of later
    // steps rather than declining in them.
    Script eager{"eager"};
    eager.otherwise = true;
    auto user = Post(FeatureProcessType::Target, eager, Kind::UserAction);
    Post(FeatureProcessType::Layer, Fires("plain", 2));
    Post(FeatureProcessType::Ice, Fires("late", 2), Kind::Late);
    ASSERT_TRUE(Act(cell));
    EXPECT_EQ(std::count(asked->begin(), asked->end(), "eager@0"), 1);
    EXPECT_EQ(std::count_if(asked->begin(), asked->end(),
                            [](const std::string& s) { return s.starts_with("eager"); }),
              1);
    EXPECT_GT(asked->size(), 5u) << "later steps ran without it";

    asked->clear();
    // Builders may still be added after a run, as long as the processor is idle.
    Auto(FeatureProcessType::Awake, Fires("auto"));
    Post(FeatureProcessType::Stash, Fires("afterAuto", 1));
    EXPECT_TRUE(AutoRun());
    EXPECT_EQ(std::count_if(asked->begin(), asked->end(),
                            [](const std::string& s) { return s.starts_with("eager"); }),
              0);
    EXPECT_EQ(std::count(asked->begin(), asked->end(), "afterAuto@0"), 1) << "post-processing ran";
}

TEST_F(FeatureProcessorTest, CleanupRunsAndAutoRunsWithoutHistoryCannotBeUndone) {
    Make(Mode::Gameplay);
    Script cleaning = Fires("clean");
    // The run calls back with its processes, yet the history is empty afterwards, so Reverse would
    // have nothing to undo.
    cleaning.cleanup = true;
    Main(FeatureProcessType::Box, cleaning);
    ASSERT_TRUE(Act(cell));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0], nullptr) << "reported";
    EXPECT_FALSE(processor->HasProcesses());
    EXPECT_TRUE(processor->CleanUpActivated());

    // A new processor brings an empty history. With a user action before it, the same auto run
    // would be kept and could be undone.
    Make(Mode::Gameplay);
    reports.clear();
    Auto(FeatureProcessType::Awake, Fires("auto"));
    EXPECT_TRUE(AutoRun());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], nullptr) << "an auto run on an empty history reports nothing";
    EXPECT_FALSE(processor->HasProcesses());
    EXPECT_TRUE(processor->CleanUpActivated());
}

TEST_F(FeatureProcessorTest, ReverseUndoesTheNewestUserActionWithTheAutoRunsAfterIt) {
    Make(Mode::Gameplay);
    Main(FeatureProcessType::Box, Fires("box", 2), {LevelObjectType::Cell, LevelObjectType::Ice});
    auto autoBuilder = Auto(FeatureProcessType::Awake, Fires("auto", 2));
    // This feeds IsRequireAutoProcess alone; an auto run builds without it, as the tests above
    // show.
    autoBuilder->required = true;
    EXPECT_TRUE(processor->IsRequireAutoProcess());
    ASSERT_TRUE(Act(cell));
    ASSERT_TRUE(AutoRun());
    ASSERT_TRUE(Act(ice));
    ASSERT_TRUE(AutoRun());
    EXPECT_FALSE(processor->CleanUpActivated());
    // Four runs but index 2: auto runs do not count, as they are undone together with the user
    // action before them.
    EXPECT_EQ(processor->FrameIndex(), 2);

    journal->clear();
    std::vector<FeatureProcessor::Report> undone;
    processor->Reverse([&](const FeatureProcessor::Report& r) { undone.push_back(r); });
    // The newest user action (on the ice) and its auto run, newest first; each sees its recorded
    // target and step + 1, and their view halves add the way back.
    EXPECT_EQ(*journal, (Journal{"auto undo -1 1", "box undo 8 1", "auto-back:start", "box-back:start"}));
    ASSERT_EQ(undone.size(), 2u);
    // The reports so far are cell, auto, ice, auto, so reports[2] is the ice run. Undo hands back
    // the very report that the run gave.
    EXPECT_EQ(undone[1], reports[2]);
    EXPECT_EQ(processor->FrameIndex(), 1);
    // FrameIndex falls from 2 to 1, but FrameId rises on an undo as well, to 3 here and to 5 after
    // the two further calls.
    EXPECT_EQ(processor->FrameId(), 3);
    EXPECT_TRUE(processor->HasProcesses());

    journal->clear();
    processor->Reverse();
    EXPECT_EQ(*journal, (Journal{"auto undo -1 1", "box undo 7 1", "auto-back:start", "box-back:start"}));
    EXPECT_FALSE(processor->HasProcesses());
    processor->Reverse();  // nothing left: only the counters move
    // The index is not held at zero: it goes 2, 1, 0 and then -1.
    EXPECT_EQ(processor->FrameIndex(), -1);
    EXPECT_EQ(processor->FrameId(), 5);
}

TEST_F(FeatureProcessorTest, SimulationRecordsNothingAndLetsBuilderErrorsThrough) {
    for (const Mode mode : {Mode::Gameplay, Mode::Simulate}) {
        SCOPED_TRACE(mode == Mode::Gameplay ? "gameplay" : "simulate");
        Make(mode);
        reports.clear();
        Main(FeatureProcessType::Box, Fires("box", 2));
        Script broken{"broken"};
        // Thrown while building, before the data halves run. Gameplay logs it, drops this builder
        // and goes on with Box; Simulate lets it reach the caller.
        broken.during = [] { throw std::runtime_error("cannot build"); };
        Main(FeatureProcessType::Ice, broken);
        if (mode == Mode::Simulate) {
            EXPECT_THROW(Act(cell), std::runtime_error);
            // Whatever was built before the throw must not stay behind for the next run.
            EXPECT_TRUE(processor->LocalProcesses().empty());
            continue;
        }
        EXPECT_TRUE(Act(cell));
        EXPECT_TRUE(log.Contains("[FeatureProcessor] cannot build"));
        EXPECT_EQ(reports.size(), 1u);
    }
    // Simulate without the broken builder: no callback, no history.
    Make(Mode::Simulate);
    reports.clear();
    Main(FeatureProcessType::Box, Fires("box"));
    struct Listener final : FeatureProcessor::ISimulationListener {
        void OnSimulation(ProcessingContext& context) override { steps.push_back(context.Step); }
        std::vector<int> steps;
    } listener;
    Post(FeatureProcessType::Layer, Fires("plain"));
    EXPECT_TRUE(processor->Process(
        cell, [this](const FeatureProcessor::Report& r) { reports.push_back(r); }, &listener));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(processor->HasProcesses());
    // Plain fires at step 0 and is quiet at 1; step 2 is the late pass, which still takes place
    // although no late builder is installed.
    EXPECT_EQ(listener.steps, (std::vector<int>{0, 1, 2}));
    // With no history the callback is not called at all, not even with a null report.
    processor->Reverse([this](const FeatureProcessor::Report& r) { reports.push_back(r); });
    EXPECT_TRUE(reports.empty());
}

TEST_F(FeatureProcessorTest, AFailedDataHalfLeavesNothingBehindAndAFailedUndoCanBeRetried) {
    Make(Mode::Gameplay);
    // The script is moved into the builder, so the flag is shared by pointer to let the test
    // switch the fault on and off afterwards.
    auto fault = std::make_shared<bool>(true);
    // Two answers are needed, since the failed run uses up the first one.
    Script failing = Fires("failing", 2);
    failing.fault = fault;
    auto failingBuilder = Main(FeatureProcessType::Box, failing);
    // An error in the data half reaches the caller even in Gameplay, unlike an error thrown while
    // building.
    EXPECT_THROW(Act(cell), std::runtime_error);
    EXPECT_TRUE(processor->LocalProcesses().empty());
    for (const auto& entry : processor->BatchProcesses()) EXPECT_EQ(entry, nullptr);
    EXPECT_FALSE(processor->HasProcesses());

    // The next run runs only its own processes.
    *fault = false;
    journal->clear();
    ASSERT_TRUE(Act(cell));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->size(), 1u);
    EXPECT_EQ(*journal, (Journal{"failing 0 800", "failing:start"}));

    *fault = true;
    // Undo may drop the history entry only after its processes are reversed; dropping it sooner
    // would leave the retry below with nothing to undo.
    EXPECT_THROW(processor->Reverse(), std::runtime_error);
    EXPECT_TRUE(processor->HasProcesses()) << "the entry is kept";
    *fault = false;
    journal->clear();
    processor->Reverse();
    EXPECT_EQ(*journal, (Journal{"failing undo 7 1", "failing-back:start"}));
    EXPECT_FALSE(processor->HasProcesses());
}

TEST_F(FeatureProcessorTest, CallsBackIntoARunningProcessorAreRefused) {
    Make(Mode::Gameplay);
    std::vector<std::string> errors;
    // Catches inside the callback so that the outer run can finish. A refusal escaping from the
    // build phase would be logged and would cost the run its box process.
    auto refused = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::logic_error& e) {
            errors.push_back(e.what());
        }
    };
    Script reentrant = Fires("box");
    // The ice has a builder too, so the refusal comes from the processor being busy and not from
    // an empty list.
    reentrant.during = [&] { refused([&] { processor->Process(ice); }); };
    reentrant.onProcess = [&](ProcessingContext&) {
        refused([&] { processor->Reverse(); });
        refused([&] { processor->AutoProcess(); });
        refused([&] { processor->ClearHistory(); });
        refused([&] { Main(FeatureProcessType::Bomb, {"late"}); });
    };
    auto box = Main(FeatureProcessType::Box, reentrant, {LevelObjectType::Cell, LevelObjectType::Ice});
    ASSERT_TRUE(Act(cell));
    // One refusal comes from the build phase and four from the data half. Building comes first, so
    // errors.front() is the one about Process.
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors.front(), "[FeatureProcessor] Process called while the processor runs");
    EXPECT_EQ(*journal, (Journal{"box 0 800", "box:start"}));
    EXPECT_EQ(processor->FrameIndex(), 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->size(), 1u);

    // Types outside the tables are refused before anything is installed.
    auto outOfRange = std::make_shared<MainBuilder>(
        Script{"x"}, std::make_shared<ProcessBuilderAttribute>(FeatureProcessType::Count, Mode::Gameplay),
        journal, asked);
    EXPECT_THROW(processor->Install(outOfRange, {LevelObjectType::Cell}), std::invalid_argument);
    // Object types have 21 lists, numbered 0 to 20 with Count as the last, so 21 is the first bad
    // value. Cell is valid and comes first: installing while still checking would leave "y" under
    // it, and the last run below would ask it.
    EXPECT_THROW(
        Main(FeatureProcessType::Box, {"y"}, {LevelObjectType::Cell, static_cast<LevelObjectType>(21)}),
        std::invalid_argument);
    EXPECT_THROW(processor->Process(std::make_shared<Piece>(1, static_cast<LevelObjectType>(-1))),
                 std::invalid_argument);
    asked->clear();
    // A fresh script removes the callbacks and gives the builder an answer again, its first being
    // spent.
    box->script = Fires("box");
    ASSERT_TRUE(Act(cell));
    EXPECT_EQ(*asked, (Journal{"box@-1"})) << "no half-installed builder";
}

TEST_F(FeatureProcessorTest, AReportMayDropTheProcessorsLastOwner) {
    Make(Mode::Gameplay);
    Main(FeatureProcessType::Box, Fires("box"));
    Post(FeatureProcessType::Layer, Fires("plain"));
    std::weak_ptr<FeatureProcessor> gone = processor;
    // A raw pointer adds no owner, so the member is the sole one and the callback's reset takes it
    // away in the middle of the call. Process must keep its object alive until it returns.
    FeatureProcessor* const running = processor.get();
    EXPECT_TRUE(running->Process(cell, [&](const FeatureProcessor::Report&) { processor.reset(); }));
    EXPECT_TRUE(gone.expired());
    // The post-process's animation still plays to its end, once, with the processor already
    // destroyed.
    loop.StepFrames(3, 0.1f);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "plain:end"), 1);
}

}  // namespace
