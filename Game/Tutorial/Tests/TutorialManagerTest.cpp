/*
 * Checks which tutorials a level creates from its configs, when a trigger starts them, and how
 * they end by completion, abort or the end of the scene. A test builds a config in code or JSON,
 * starts a level over it, fires the level trigger and compares the board's started steps, the
 * events seen and the stored step with literal lists. The board also steers the run: a step waits
 * until its key, such as "Intro:Step1", is opened. The profile outlives a level, so a second
 * StartLevel within a test shows what the next level picks up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Requirements/RequirementDISABLED.h"
#include "TutorialTestKit.h"

namespace TutorialTesting {
namespace {

using Game::Tutorial::TutorialsConfig;
using Game::Tutorial::TutorialScriptDescriptor;
using Game::Tutorial::TutorialScriptReference;

std::shared_ptr<TutorialsConfig> Config(std::vector<std::shared_ptr<TutorialScriptDescriptor>> list) {
    return std::make_shared<TutorialsConfig>(std::move(list));
}

// A script class that no config names.
class UnlistedScript final : public Game::Tutorial::TutorialScript<OtherConfig> {
protected:
    bool CanRun() override { return true; }
    std::vector<TutorialStepData> GetSteps() override { return {}; }
};

class TutorialManagerTest : public TutorialTest {
protected:
    // The index is a position in the manager's list; at() throws when it is out of range. The
    // result is null when the tutorial has no script or one of another class, so callers check it
    // before use.
    std::shared_ptr<TestScript> Script(std::size_t index) {
        return std::dynamic_pointer_cast<TestScript>(manager->GetScript(manager->Tutorials().at(index)));
    }
};

TEST_F(TutorialManagerTest, ForegroundTutorialsWaitOnTheQueueAndBackgroundOnesRunAtOnce) {
    StartLevel(Config({Tutorial("guid-a", "Front", {"Step1"}), Tutorial("guid-b", "Back", {"Step1"}, true)}));
    // FireNow steps no frame, which separates what starts inside the trigger from what waits for
    // the queue.
    trigger->FireNow();
    EXPECT_EQ(board->started, Strings{"Back:Step1"}) << "the background tutorial starts inside the trigger";
    loop.StepFrames(2);
    EXPECT_EQ(board->started, (Strings{"Back:Step1", "Front:Step1"})) << "the queue drains on its late tick";
    // Two tutorials started but one action ran, so the background one never went through the
    // queue.
    EXPECT_EQ(log.Count("[ActionQueue] TutorialQueueAction Execute"), 1);
    EXPECT_TRUE(
        log.Contains("[Group] Tutorials\n - [Core::ActionQueue::ActionPriority] (TutorialQueueAction)"))
        << "queued under the priority name \"Tutorial\"";
}

// The abort keeps the stored step, and it takes a new manager to make a script that resumes from
// it.
TEST_F(TutorialManagerTest, AStateChangeAbortsAndTheNextLevelResumesAtTheStoredStep) {
    const auto config = Config({Tutorial("guid-a", "Intro", {"Step1", "Step2"})});
    StartLevel(config);
    Fire();
    Open("Intro:Step1");
    ASSERT_EQ(board->started.back(), "Intro:Step2");

    // Leaving the core state aborts the running script; its step Step2 stays in the profile for
    // later.
    Enter<MetaState>();
    EXPECT_EQ(events->seen, Strings{"ABORTED Intro"});
    EXPECT_FALSE(Completed("guid-a"));
    EXPECT_EQ(StoredStep("guid-a"), "Step2");
    EXPECT_TRUE(manager->GetActiveTutorials().empty());
    // Coming back and firing again starts nothing, since the aborted script is gone from the
    // active ones.
    Enter<CoreState>();
    Fire();
    EXPECT_EQ(board->started, (Strings{"Intro:Step1", "Intro:Step2"}))
        << "no new script in this manager's life";

    StartLevel(config);
    Fire();
    // The board is not cleared between levels, so the last entry is the resumed run: it starts at
    // Step2 and skips Step1.
    EXPECT_EQ(board->started, (Strings{"Intro:Step1", "Intro:Step2", "Intro:Step2"}));
    Open("Intro:Step2");
    EXPECT_EQ(events->seen, (Strings{"ABORTED Intro", "COMPLETED Intro"}));
}

// The three conditions in which a script turns a trigger down: it is already running, it has been
// disposed, or its CanRun answers false.
enum class Refusal { Running, Disposed, CannotRun };

class TutorialTriggerTest : public TutorialManagerTest, public ::testing::WithParamInterface<Refusal> {};

// Each case first brings the script into its refusing condition, then triggers it and checks that
// steps, events and the stored step are as before.
TEST_P(TutorialTriggerTest, ATriggerThatIsRefusedChangesNothing) {
    StartLevel(Config({Tutorial("guid-a", "Intro", {"Step1"})}));
    const auto script = Script(0);
    ASSERT_TRUE(script);
    switch (GetParam()) {
        case Refusal::Running:
            Fire();
            ASSERT_TRUE(script->IsRunning());
            break;
        case Refusal::Disposed:
            manager->TerminateAll();
            break;
        case Refusal::CannotRun:
            board->canRun = false;
            break;
    }
    // Holds "Intro:Step1" in the Running case and nothing in the other two, so one comparison
    // serves all three.
    const Strings started = board->started;
    // Triggered by a direct call and then through the bound level trigger, as a refusal must hold
    // on both ways in.
    script->Trigger();
    Fire();
    EXPECT_EQ(board->started, started);
    EXPECT_TRUE(events->seen.empty());
    // Running has the Step1 that its first start stored. The other two have no record, so a
    // refused trigger does not create one.
    EXPECT_EQ(StoredStep("guid-a"), GetParam() == Refusal::Running ? "Step1" : "<none>");
    EXPECT_EQ(log.Count("instance not found"), 0);
    // A refusal by CanRun is temporary: the same script starts on the next trigger once the answer
    // is true.
    if (GetParam() == Refusal::CannotRun) {
        board->canRun = true;
        Fire();
        EXPECT_EQ(board->started, Strings{"Intro:Step1"}) << "the triggers stay bound until the script runs";
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, TutorialTriggerTest,
                         ::testing::Values(Refusal::Running, Refusal::Disposed, Refusal::CannotRun));

// Both tutorials listen to the same trigger and differ in its requirement list, so the requirement
// alone keeps Gated from starting.
TEST_F(TutorialManagerTest, TriggerRequirementsDecideWhetherTheScriptStarts) {
    Core::Interface::Requirements::RequirementList never;
    never.push_back(std::make_shared<Core::Requirements::RequirementDISABLED>());
    StartLevel(Config({Tutorial("guid-a", "Gated", {"Step1"}, false,
                                {Core::Interface::Triggers::TriggerData("LevelStartTrigger", never)}),
                       Tutorial("guid-b", "Open", {"Step1"})}));
    Fire();
    EXPECT_EQ(board->started, Strings{"Open:Step1"});
}

// Covers a tutorial completed before the level, one still on the queue and one running;
// CompleteAll reports each of them once, in config order.
TEST_F(TutorialManagerTest, CompleteAllSendsOneCompletedPerTutorial) {
    // Done before StartLevel, so the manager finds guid-a already completed when it registers the
    // config.
    Tutorials()->CompleteTutorial(TutorialScriptReference("guid-a"));
    StartLevel(Config({Tutorial("guid-a", "Done", {"Step1"}), Tutorial("guid-b", "Waiting", {"Step1"}),
                       Tutorial("guid-c", "Running", {"Step1"}, true)}));
    trigger->FireNow();
    ASSERT_EQ(board->started, Strings{"Running:Step1"});
    events->seen.clear();  // the queued one does not run before the queue's late tick
    manager->CompleteAll();
    // Gives the queue its late tick: the queued tutorial must not start any more, and the
    // cancelled run must not send a second event.
    loop.StepFrames(2);
    EXPECT_EQ(events->seen, (Strings{"COMPLETED Done", "COMPLETED Waiting", "COMPLETED Running"}));
    EXPECT_EQ(board->started, Strings{"Running:Step1"});
    EXPECT_TRUE(manager->GetActiveTutorials().empty());
    // One entry from the start of the test plus three from CompleteAll makes four, with guid-a in
    // it twice. The manager's own list counts tutorials and so has three.
    EXPECT_EQ(Tutorials()->Completed().size(), 4u) << "an already completed tutorial is listed again";
    EXPECT_EQ(manager->GetCompletedTutorials().size(), 3u);
}

// One way for a level to have no tutorials: enabled is the manager's static switch, allowed is the
// answer given to the Presence object.
struct Absence {
    const char* name;
    bool enabled;
    bool allowed;
};

class TutorialAbsenceTest : public TutorialManagerTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(TutorialAbsenceTest, NoScriptExists) {
    // The switch is read while the level registers its configs, so it is set before StartLevel.
    Game::Tutorial::TutorialManager::SetIsEnabled(GetParam().enabled);
    StartLevel({Config({Tutorial("guid-a", "Intro", {"Step1"})})},
               std::make_shared<Presence>(GetParam().allowed));
    EXPECT_TRUE(manager->GetActiveTutorials().empty());
    EXPECT_TRUE(manager->Tutorials().empty());
    // The switch is static and outlives the test, so setting it back also keeps later tests from
    // running with tutorials off.
    Game::Tutorial::TutorialManager::SetIsEnabled(true);
    Fire();
    EXPECT_TRUE(board->started.empty()) << "switching back on creates nothing until the next registration";
    EXPECT_FALSE(manager->HasTutorial<TestScript>());
}

// The last argument names each case by its name field, so a failure shows as
// NoScriptExists/Disabled and not as NoScriptExists/0.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialAbsenceTest,
                         ::testing::Values(Absence{"Disabled", false, true},
                                           Absence{"FromTheEditor", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A completed tutorial has no active script, yet the queries by class still find it and its
// config.
TEST_F(TutorialManagerTest, QueriesByScriptAndConfigClass) {
    Tutorials()->CompleteTutorial(TutorialScriptReference("guid-a"));
    StartLevel(Config({Tutorial("guid-a", "Done", {"Step1"})}));
    EXPECT_TRUE(manager->IsCompleted<TestScript>());
    EXPECT_TRUE(manager->HasTutorial<TestScript>());
    EXPECT_TRUE(manager->GetConfig<TestScriptConfig>()) << "a completed tutorial keeps its config";
    EXPECT_FALSE(manager->GetConfig<OtherConfig>());
    EXPECT_FALSE(manager->IsActive<TestScript>());
    // Caught by hand because the text is part of the check: it has to name the query and the
    // script class.
    try {
        (void)manager->IsCompleted<UnlistedScript>();
        ADD_FAILURE() << "an unregistered script class throws";
    } catch (const Core::Common::ArgumentException& error) {
        EXPECT_STREQ(error.what(),
                     "[TutorialManager] IsCompleted: Tutorial of type 'UnlistedScript' is not registered");
    }

    // The same script class now stands for a tutorial that is not completed, and it counts as
    // active once the trigger has fired.
    StartLevel(Config({Tutorial("guid-b", "Live", {"Step1"})}));
    EXPECT_FALSE(manager->IsCompleted<TestScript>());
    Fire();
    EXPECT_TRUE(manager->IsActive<TestScript>());
}

// Three bad entries stand between two good ones, so a registration that stopped at the first bad
// entry would lose Last.
TEST_F(TutorialManagerTest, ABadConfigIsLoggedAndSkippedAndTheOthersStillRegister) {
    // The three faults are a config of a class the script does not take, a config that is not for
    // a script at all, and no config.
    auto other = std::make_shared<TutorialScriptDescriptor>(TutorialScriptReference("guid-b"), "WrongConfig",
                                                            std::make_shared<OtherConfig>());
    auto noScript = std::make_shared<TutorialScriptDescriptor>(TutorialScriptReference("guid-c"), "NoScript",
                                                               std::make_shared<NotAScriptConfig>());
    auto noConfig =
        std::make_shared<TutorialScriptDescriptor>(TutorialScriptReference("guid-d"), "NoConfig", nullptr);
    StartLevel(Config({Tutorial("guid-a", "First", {"Step1"}), other, noScript, noConfig,
                       Tutorial("guid-e", "Last", {"Step1"})}));
    ASSERT_EQ(manager->Tutorials().size(), 2u);
    EXPECT_EQ(manager->Tutorials()[0]->Name(), "First");
    EXPECT_EQ(manager->Tutorials()[1]->Name(), "Last");
    EXPECT_EQ(manager->GetActiveTutorials().size(), 2u);
    // The names are searched with their quotes, and a count of one means a bad entry is reported
    // once and not again.
    for (const char* name : {"'WrongConfig'", "'NoScript'", "'NoConfig'"})
        EXPECT_EQ(log.Count(std::string("[TutorialManager] Register: Tutorial ") + name + " is skipped"), 1)
            << name;
    EXPECT_TRUE(log.Contains("is not a TestScriptConfig"));
    Fire();
    EXPECT_EQ(board->started, (Strings{"First:Step1"})) << "the queue runs one tutorial at a time";
}

TEST_F(TutorialManagerTest, EveryBoundTutorialsConfigIsRegistered) {
    // The vector holds two separate config objects with one tutorial each; the manager lists them
    // in the order they were bound.
    StartLevel(std::vector{Config({Tutorial("guid-a", "One", {"Step1"})}),
                           Config({Tutorial("guid-b", "Two", {"Step1"})})});
    ASSERT_EQ(manager->Tutorials().size(), 2u);
    EXPECT_EQ(manager->Tutorials()[1]->Name(), "Two");
}

TEST_F(TutorialManagerTest, RegisteringATutorialAgainReplacesItsScript) {
    const auto config = Config({Tutorial("guid-a", "Intro", {"Step1"})});
    StartLevel(config);
    // Holding the first script keeps it alive after the replacement, so it can be compared with
    // the new one and asked whether it is disposed.
    const auto first = Script(0);
    manager->Register(config);
    EXPECT_EQ(manager->Tutorials().size(), 1u) << "one entry per tutorial";
    ASSERT_EQ(manager->GetActiveTutorials().size(), 1u);
    EXPECT_NE(Script(0), first);
    EXPECT_TRUE(first->IsDisposed()) << "the replaced script no longer listens to its triggers";
    Fire();
    Open("Intro:Step1");
    // A first script still bound to the trigger would have started Step1 a second time.
    EXPECT_EQ(board->started, Strings{"Intro:Step1"});
    manager->CompleteAll();
    EXPECT_EQ(events->seen, (Strings{"COMPLETED Intro", "COMPLETED Intro"}))
        << "the run's own event, then one from CompleteAll";
}

TEST_F(TutorialManagerTest, ConfigsReadFromJsonRegisterTheirKnownTutorials) {
    // Known is a background tutorial, so FireNow below starts it without a frame. Unknown names a
    // config class that is not registered: that entry is dropped and the rest of the document is
    // kept.
    const auto config = TutorialsConfig::FromJson(R"({"Tutorials":[
        {"Reference":"guid-a","Name":"Known","IsBackground":true,
         "Config":{"__type":"TestScriptConfig","Triggers":[{"Trigger":"LevelStartTrigger","Requirements":[]}],"Steps":["Step1"]}},
        {"Reference":"guid-b","Name":"Unknown","Config":{"__type":"NoSuchConfig"}}]})");
    ASSERT_EQ(config->Tutorials().size(), 1u);
    EXPECT_EQ(log.Count("[TutorialManager] Tutorial 'Unknown' is skipped: "), 1);
    StartLevel(config);
    EXPECT_EQ(manager->Tutorials().size(), 1u);
    trigger->FireNow();
    EXPECT_EQ(board->started, Strings{"Known:Step1"});
}

TEST_F(TutorialManagerTest, AHandlerThatEndsTheLevelOnCompletionLeavesNothingDangling) {
    // The scene's manager is the only owner of the script; the completion handler tears the
    // scene (and the manager) down while the script's run is still unwinding.
    struct LevelEnder : Core::Events::HandlesEvents<LevelEnder> {
        std::function<void()> end;
        static void DeclareHandlers(Core::Events::HandlerTable<LevelEnder>& t) {
            t.On(Game::Tutorial::TutorialEvent::COMPLETED, &LevelEnder::OnCompleted);
        }
        void OnCompleted() {
            if (end) end();
        }
    };
    auto ender = std::make_shared<LevelEnder>();
    // The handler ends the level from inside the completion event, while the script that sent it
    // is still on the call stack.
    ender->end = [this] { EndLevel(); };
    project->Inject(ender);
    // With both keys open beforehand, neither script would have to wait: Back completes inside the
    // trigger, and Next would too if the level still existed.
    for (const char* key : {"Back:Step1", "Next:Step1"}) board->Open(key);
    StartLevel(
        Config({Tutorial("guid-a", "Back", {"Step1"}, true), Tutorial("guid-b", "Next", {"Step1"}, true)}));
    // Weak pointers, so that the test itself does not keep the manager or the script alive and
    // hide a leak.
    std::weak_ptr<Game::Tutorial::TutorialManager> watch = manager;
    std::weak_ptr<Game::Tutorial::ITutorialScript> script = manager->GetScript(manager->Tutorials()[0]);
    Fire();
    // Disarmed so that no later completion ends the level again.
    ender->end = nullptr;
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(script.expired());
    EXPECT_EQ(events->seen, Strings{"COMPLETED Back"}) << "the second script went with the level";
    // The completion is in the profile although its own event took the level away.
    EXPECT_TRUE(Completed("guid-a"));
    EXPECT_FALSE(Completed("guid-b"));
}

// Two levels overlap for a while, as when a new scene is up before the old one is gone, and both
// take their triggers from the same config object.
TEST_F(TutorialManagerTest, AnOldLevelGoingAfterTheNewOneStartedLeavesTheNewTriggersBound) {
    // One config object serves both scenes, as the shipped config asset does.
    const auto config = Config({Tutorial("guid-a", "Intro", {"Step1"}, true)});
    StartLevel(config);
    // The second level is built by hand beside the fixture's one, so both are alive at the same
    // time.
    auto next = project->CreateChild("NextLevel");
    next->Install<Game::Tutorial::TutorialInstaller>();
    next->Install<Game::Tutorial::TutorialsInstaller>(std::vector{config});
    next->ResolveRoots();
    // Ending the old level must unbind its own scripts alone; unbinding everything on the shared
    // config would leave the new level deaf to the trigger.
    EndLevel();
    Fire();
    EXPECT_EQ(board->started, Strings{"Intro:Step1"});
    // The fixture does not know this container, so the test tears it down itself.
    next->Teardown();
}

TEST_F(TutorialManagerTest, TheLevelsEndDisposesItsScriptsWithoutEvents) {
    StartLevel(Config({Tutorial("guid-a", "Intro", {"Step1"}, true)}));
    Fire();
    std::weak_ptr<Game::Tutorial::ITutorialScript> script = manager->GetScript(manager->Tutorials()[0]);
    EndLevel();
    // The cancelled step needs frames to unwind; until then its run may still hold the script.
    loop.StepFrames(2);
    EXPECT_TRUE(script.expired()) << "the cancelled run let go of its script";
    EXPECT_TRUE(events->seen.empty());
    // The end of a scene is neither a completion nor an abort: no event is sent, and the step
    // stays stored for the next level.
    EXPECT_EQ(StoredStep("guid-a"), "Step1");
}

}  // namespace
}  // namespace TutorialTesting
