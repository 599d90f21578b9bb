/*
 * Exercises the queue through a real container, with a test loop supplying the frames. Popups
 * write their names to a shared journal when they start, so run order is compared as a list of
 * strings, while log texts and the actions' completions show skips, refusals and failures. Queue
 * tests call Make or MakeStandard first, since these build the container and the queue. The tests
 * then call Terminate, Prepare and Execute in the order of a state change, directly or through
 * Enter, and step frames to let the late tick work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/ActionQueue/ActionQueue.h"
#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Interface/ActionQueue/IQueueActionSingleton.h"
#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/InitState.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CompletionSource.h"

namespace QueueTesting {

using Core::Interface::ActionQueue::QueueAction;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

// Empty types that serve only as state identities; their names are what a row's scope is matched
// against, as with "MetaState".
class MetaState {};
class CoreState {};

// The states are public fields, so a test can change them between queue calls without a state
// machine.
class Holder : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return nullptr; }
    Core::Interface::GameState::StateType PrevState() const override { return prev; }
    Core::Interface::GameState::StateType CurrState() const override { return curr; }

    Core::Interface::GameState::StateType prev;
    Core::Interface::GameState::StateType curr;
};

// One list for the whole process, which is why the fixture has to clear it before each test.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records its run; waits for its gate when it has one, fails when told to.
class Popup : public QueueAction {
public:
    explicit Popup(std::string name, bool gated = false, bool fails = false)
        : _name(std::move(name)), _gated(gated), _fails(fails) {}

    std::string ToString() const override { return _name; }
    Engine::Tasks::CompletionSource<> gate;

protected:
    Task<> OnExecute(CancellationToken token) override {
        // Holds the popup through the wait below, because the coroutine goes on using its gate.
        auto self = shared_from_this();
        // Written before the failure and the wait, so an entry means the popup started, not that
        // it finished.
        Journal().push_back(_name);
        if (_fails) throw std::runtime_error("window template missing");
        if (_gated) {
            // The plain pointer stays valid because self owns the popup for as long as the wait
            // lasts.
            auto* open = &gate;
            // The token can end the wait too; the tests here leave the gate closed and rely on
            // cancellation.
            co_await Engine::Tasks::WaitUntil([open] { return open->IsCompleted(); }, token);
        }
    }

private:
    std::string _name;
    bool _gated;
    bool _fails;
};

// A service each scene binds under its own name.
struct SceneName {
    std::string name;
};

// Records the scene it was injected through when it runs.
class ScenePopup : public QueueAction {
public:
    std::string ToString() const override { return "scene popup"; }
    void Inject(Engine::Container::Injector& injector) override { _scene = injector.TryGet<SceneName>(); }

protected:
    Task<> OnExecute(CancellationToken) override {
        // Without a call to Inject the scene is null, and the journal shows that instead of a
        // scene name.
        Journal().push_back(_scene ? _scene->name : "(not injected)");
        // There is nothing to await, so this statement is what makes the function a coroutine.
        co_return;
    }

private:
    std::shared_ptr<SceneName> _scene;
};

// Behaves like Popup, but the extra interface makes the queue keep just the latest waiting one of
// this class.
class Tutorial : public Popup, public Core::Interface::ActionQueue::IQueueActionSingleton {
public:
    using Popup::Popup;
};

}  // namespace QueueTesting

namespace {

using namespace QueueTesting;
using Core::ActionQueue::ActionPriority;
using Core::ActionQueue::ActionPriorityConfig;
using Core::ActionQueue::ActionPriorityGroup;
using Core::ActionQueue::ActionQueue;
using Core::Interface::GameState::InitState;
using Core::Interface::GameState::StateType;
using Strings = std::vector<std::string>;

// Rows count towards the limit unless the last argument says otherwise.
ActionPriority Row(std::string scope, std::string group, int number, std::string action,
                   bool countable = true) {
    ActionPriority row;
    row.Scope = std::move(scope);
    row.Group = std::move(group);
    row.Priority = number;
    row.Action = std::move(action);
    row.Countable = countable;
    return row;
}

class ActionQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    // Starts with InitState as the previous state, so a test that changes nothing gets the startup
    // limit.
    void Make(ActionPriorityConfig config) {
        container = Engine::Container::Container::CreateRoot();
        holder->curr = StateType::Of<MetaState>();
        holder->prev = StateType::Of<InitState>();
        // The holder and the configuration are bound before ResolveRoots, which creates the queue
        // and needs both.
        container->Bind<Core::Interface::GameState::IGameStateHolder>().FromInstance(holder);
        container->Install<Core::ActionQueue::ActionQueueSettingsInstaller>(
            std::make_shared<ActionPriorityConfig>(std::move(config)));
        container->Install<Core::ActionQueue::ActionQueueInstaller>();
        container->ResolveRoots();
        queue = container->Resolve<ActionQueue>();
        // The application drives its container's late tick.
        lateTick =
            loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [c = container.get()] { c->LateTick(); });
    }
    // The standard set: "Windows" (limited) before "Tutorials" (limitless).
    void MakeStandard(int startupLimit = 3, int runtimeLimit = 3) {
        // The listing order of the rows does not set the run order: "Tutorial" is listed first
        // with number 0, yet runs after all "Windows" rows because its group ranks second. "One"
        // and "OneToo" share number 1, and "Free" is the one row that is not countable.
        Make(ActionPriorityConfig(
            {{"Windows", false}, {"Tutorials", true}},
            {Row("GLOBAL", "Tutorials", 0, "Tutorial"), Row("GLOBAL", "Windows", 5, "Five"),
             Row("GLOBAL", "Windows", 1, "One"), Row("GLOBAL", "Windows", 1, "OneToo"),
             Row("GLOBAL", "Windows", 0, "Free", false)},
            startupLimit, runtimeLimit));
    }
    // A state change's last two queue steps.
    void Enter(StateType prev = StateType::Of<InitState>()) {
        // Ends whatever the previous state left waiting or running, so Enter can be called
        // repeatedly on one queue.
        queue->Terminate();
        // Set ahead of Prepare and Execute, because the limit depends on the previous state.
        holder->prev = prev;
        queue->Prepare();
        queue->Execute();
    }
    // Returns the popup so that a test can look at its completion later.
    std::shared_ptr<Popup> Add(const std::string& priority, std::string name) {
        auto popup = std::make_shared<Popup>(std::move(name));
        queue->Enqueue(priority, popup);
        return popup;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
    std::shared_ptr<Engine::Container::Container> container;
    std::shared_ptr<ActionQueue> queue;
    // Declared after the loop and the container and so destroyed before them; its callback holds
    // just a raw pointer to the container.
    Engine::Runtime::Subscription lateTick;
};

TEST_F(ActionQueueTest, RunsByGroupRankThenNumberThenArrival) {
    // Limits of ten keep the five actions clear of any skipping, leaving order as the sole
    // subject.
    MakeStandard(10, 10);
    queue->Terminate();
    queue->Prepare();
    Add("Tutorial", "tutorial");  // a later group, the lowest number
    Add("Five", "five");
    Add("One", "one a");
    Add("OneToo", "one b");  // the same number shares the list of "One"
    Add("One", "one c");
    // Late ticks pass here with actions waiting, and must not start a drain while the queue is
    // held.
    loop.StepFrames(3);
    EXPECT_TRUE(Journal().empty()) << "prepared actions wait for Execute";

    queue->Execute();
    loop.StepFrames(3);
    // Number 1 of "Windows" gives its three in order of arrival, then number 5 follows, then the
    // second group.
    EXPECT_EQ(Journal(), (Strings{"one a", "one b", "one c", "five", "tutorial"}));
    EXPECT_TRUE(
        log.Contains("[ActionQueue] Execute at MetaState. Queue:\n[Group] Windows\n - "
                     "[Core::ActionQueue::ActionPriority] (one a)"));
    EXPECT_TRUE(log.Contains("[ActionQueue] Execute at MetaState is COMPLETE - 5/10!"));
}

TEST_F(ActionQueueTest, LimitSkipsTheFourthCountedActionButNotLimitlessGroups) {
    MakeStandard();
    queue->Terminate();
    queue->Prepare();
    std::vector<std::shared_ptr<Popup>> popups;
    // Number 0 puts these two ahead of the "Five" actions, and they leave the count at zero.
    for (int i = 0; i < 2; ++i) popups.push_back(Add("Free", "free " + std::to_string(i)));  // not counted
    for (int i = 0; i < 4; ++i) popups.push_back(Add("Five", "counted " + std::to_string(i)));
    popups.push_back(Add("Tutorial", "tutorial"));
    queue->Execute();
    loop.StepFrames(3);

    // The count reaches 3 with "counted 2", so "counted 3" is skipped, while the tutorial still
    // runs because its group is limitless.
    EXPECT_EQ(Journal(), (Strings{"free 0", "free 1", "counted 0", "counted 1", "counted 2", "tutorial"}));
    EXPECT_EQ(log.Count("[ActionQueue] Dequeue: counted 3 is SKIPPED due to execution limit!"), 1);
    // Two free popups come first in the vector, so index 5 is "counted 3" and index 4 is "counted
    // 2", the last one within the limit.
    EXPECT_TRUE(popups[5]->Completion().IsCanceled()) << "a skipped action is terminated";
    EXPECT_TRUE(popups[4]->Completion().IsCompletedSuccessfully());
    // Three from "Windows" and one tutorial make 4, so the count may pass the limit of 3.
    EXPECT_EQ(queue->Executed(), 4) << "a limitless group's countable run still counts";
}

// What the player or the level asks for goes through Execute: it waits its turn when no drain
// runs, yet it neither uses up the limit nor is skipped by it.
TEST_F(ActionQueueTest, ActionsHandedToExecuteAreOutsideTheLimit) {
    MakeStandard();
    queue->Terminate();
    queue->Prepare();
    std::vector<std::shared_ptr<Popup>> popups;
    // Uses the same row as the queued popups, so the entry point is the one difference between the
    // two kinds.
    auto ask = [&](const std::string& name) {
        popups.push_back(std::make_shared<Popup>(name));
        queue->Execute("Five", popups.back());
    };
    for (int i = 0; i < 4; ++i) ask("asked " + std::to_string(i));
    for (int i = 0; i < 4; ++i) popups.push_back(Add("Five", "queued " + std::to_string(i)));
    ask("asked past the limit");
    queue->Execute();
    loop.StepFrames(3);
    // The four asked first leave the count at 0, "queued 0" to "queued 2" raise it to 3, "queued
    // 3" is dropped, and the last asked one runs although the limit is used up.
    EXPECT_EQ(Journal(), (Strings{"asked 0", "asked 1", "asked 2", "asked 3", "queued 0", "queued 1",
                                  "queued 2", "asked past the limit"}));
    EXPECT_EQ(log.Count("[ActionQueue] Dequeue: queued 3 is SKIPPED due to execution limit!"), 1);
    EXPECT_EQ(log.Count("is SKIPPED"), 1);
    // Eight popups ran, but just the three queued ones were counted.
    EXPECT_EQ(queue->Executed(), 3);

    // Once the drain has ended with the limit used up, a later one still runs on the late tick.
    ASSERT_FALSE(queue->IsDraining());
    // No drain is running to join, so this one waits in the queue until the late tick.
    ask("asked later");
    loop.StepFrames(3);
    EXPECT_EQ(Journal().back(), "asked later");
    EXPECT_TRUE(popups.back()->Completion().IsCompletedSuccessfully());
    EXPECT_EQ(queue->Executed(), 3);
}

TEST_F(ActionQueueTest, FirstStateUsesStartupLimitLaterOnesRuntimeLimit) {
    MakeStandard(1, 2);
    struct Case {
        StateType prev;
        int limit;
    };
    // All cases use one queue, so each entry must replace the limit set by the one before. An
    // empty previous state is treated as a later state and gets 2, not the startup limit of 1.
    for (const Case& c :
         {Case{StateType::Of<InitState>(), 1}, Case{StateType::Of<CoreState>(), 2}, Case{StateType(), 2}}) {
        Enter(c.prev);
        EXPECT_EQ(queue->ExecutionLimit(), c.limit) << c.prev.Name();
    }
}

TEST_F(ActionQueueTest, RefusesActionsWhileAStateChangeRuns) {
    MakeStandard();
    auto early = Add("One", "before any state");  // a new queue is blocked
    Enter();
    queue->Terminate();
    auto during = Add("One", "during the change");
    auto executed = std::make_shared<Popup>("executed during the change");
    // The Execute overload that takes an action is refused in the same way and logs the same
    // "Enqueue" text, which gives the third message.
    queue->Execute("One", executed);

    EXPECT_EQ(log.Count("[ActionQueue] Enqueue: ActionQueue is blocked!"), 3);
    for (auto& popup : {early, during, executed}) {
        // Both tasks are cancelled, so a caller awaiting either the start or the end of a refused
        // action is released.
        EXPECT_TRUE(popup->Initiation().IsCanceled());
        EXPECT_TRUE(popup->Completion().IsCanceled());
    }
    EXPECT_TRUE(log.Contains("[ActionQueue] before any state Terminate"));
}

TEST_F(ActionQueueTest, UnconfiguredNamesAndGroupsAreTerminated) {
    // With MetaState current, "LevelOnly" has no usable row because its scope is CoreState, while
    // "Lost" has a usable row whose group is not configured. The two cases fail at different steps
    // and log different messages.
    Make(ActionPriorityConfig(
        {{"Windows", false}},
        {Row("CoreState", "Windows", 0, "LevelOnly"), Row("GLOBAL", "Missing", 0, "Lost"),
         Row("GLOBAL", "Windows", 2, "Shared"), Row("MetaState", "Windows", 1, "Shared")}));
    Enter();
    auto levelOnly = Add("LevelOnly", "level only");
    auto lost = Add("Lost", "lost");
    auto shared = Add("Shared", "shared");
    loop.StepFrames(2);

    EXPECT_TRUE(
        log.Contains("[ActionQueue] Enqueue: Action Priority is not defined for LevelOnly on MetaState!"));
    EXPECT_TRUE(log.Contains("[ActionQueue] Enqueue: Action Group \"Missing\" is not defined for Lost!"));
    EXPECT_TRUE(levelOnly->Completion().IsCanceled());
    EXPECT_TRUE(lost->Completion().IsCanceled());
    EXPECT_EQ(Journal(), Strings{"shared"}) << "the GLOBAL row listed first wins";
}

TEST_F(ActionQueueTest, SingletonReplacesTheWaitingOneOfItsClass) {
    MakeStandard();
    queue->Terminate();
    queue->Prepare();
    auto first = std::make_shared<Tutorial>("first tutorial");
    // Shares the row with the tutorials but not their class, so the replacement must leave it in
    // place.
    auto other = std::make_shared<Popup>("plain popup");
    auto second = std::make_shared<Tutorial>("second tutorial");
    queue->Enqueue("Tutorial", first);
    queue->Enqueue("Tutorial", other);
    queue->Enqueue("Tutorial", second);
    queue->Execute();
    loop.StepFrames(2);

    EXPECT_TRUE(log.Contains("[ActionQueue] second tutorial replaced 1 actions as Single Action"));
    // The list goes from first, plain to plain, second: the replacement joins at the end and does
    // not inherit the old position.
    EXPECT_EQ(Journal(), (Strings{"plain popup", "second tutorial"}));
    // Code awaiting the completion of a replaced action is therefore not released by the
    // replacement.
    EXPECT_FALSE(first->Completion().IsCompleted()) << "a replaced action is dropped without termination";
}

TEST_F(ActionQueueTest, FailingActionIsLoggedAndTheNextRuns) {
    MakeStandard();
    queue->Terminate();
    queue->Prepare();
    auto broken = std::make_shared<Popup>("broken", false, true);
    queue->Enqueue("One", broken);
    Add("Five", "after");
    queue->Execute();
    loop.StepFrames(2);

    EXPECT_EQ(Journal(), (Strings{"broken", "after"}));
    EXPECT_TRUE(broken->Completion().IsFaulted());
    // The name appears twice: once as the failed action, then in the list of running ones, which
    // it has not left yet when the error is logged.
    EXPECT_TRUE(log.Contains("[ActionQueue] Executor exception: broken\nbroken"));
    EXPECT_TRUE(log.Contains("window template missing"));
    // Two popups started, but just "after" adds to the count.
    EXPECT_EQ(queue->Executed(), 1) << "a failed run is not counted";
    EXPECT_FALSE(log.Contains("[Tasks] Unobserved")) << "the queue reports the failure once";
}

TEST_F(ActionQueueTest, JoinedActionsRunBesideTheDrainedOneAndTerminateCancelsThem) {
    MakeStandard();
    Enter();
    // Gated, so the drain stays open while the next popups arrive.
    auto running = std::make_shared<Popup>("running", true);
    queue->Enqueue("One", running);
    loop.StepFrames(2);  // the late tick starts the drain
    ASSERT_TRUE(queue->IsDraining());

    auto joined = std::make_shared<Popup>("joined", true);
    // Joins the open drain and starts within this call, without a frame step, although its row
    // number is higher.
    queue->Execute("Five", joined);
    // Enqueue does not join a drain, so this is the one action that Terminate finds waiting.
    auto waiting = Add("Five", "waiting");
    EXPECT_EQ(Journal(), (Strings{"running", "joined"}));

    queue->Terminate();
    // Gives the gated waits frames in which to notice the cancellation.
    loop.StepFrames(2);
    EXPECT_TRUE(log.Contains("[ActionQueue] Terminate: clear 1 action(s) from queue!"));
    EXPECT_TRUE(waiting->Completion().IsCanceled());
    EXPECT_TRUE(running->Completion().IsCanceled());
    EXPECT_TRUE(joined->Completion().IsCanceled()) << "joined actions share the drain's cancellation";
    EXPECT_TRUE(log.Contains("[ActionQueue] running is CANCELLED!"));
    EXPECT_FALSE(queue->IsDraining());
}

TEST_F(ActionQueueTest, LateTickDrainsActionsQueuedAfterTheDrainEnded) {
    MakeStandard();
    Enter();
    // Lets the drain started by Enter, which had nothing to run, come to its end.
    loop.Step();
    Add("One", "later");
    // Enqueue just stores the action; the next late tick starts it.
    EXPECT_TRUE(Journal().empty());
    loop.Step();
    EXPECT_EQ(Journal(), Strings{"later"});

    queue->Dispose();
    Add("One", "after dispose");
    loop.StepFrames(2);
    // A disposed queue runs nothing more, even with frames still arriving.
    EXPECT_EQ(Journal(), Strings{"later"});
}

// The state's scene is the current container when the state machine prepares the queue;
// another scene (an overlay's, a test's, the next state's) may be current when the action runs.
class ActionQueueSceneTest : public ActionQueueTest {
protected:
    // Each scene is a child of the root container with its own SceneName, so the name a popup
    // records tells which scene injected it.
    std::shared_ptr<Engine::Container::Container> Scene(const std::string& name) {
        auto scene = container->CreateChild(name);
        scene->Bind<SceneName>().FromInstance(std::make_shared<SceneName>(SceneName{name}));
        return scene;
    }
};

TEST_F(ActionQueueSceneTest, ActionsAreInjectedThroughTheSceneOfTheStateThatQueuedThem) {
    MakeStandard();
    auto a = Scene("A");
    auto& context = Core::Events::ContainerContext::Instance();
    // Made current before Enter, because Prepare takes the container that is current at that
    // moment.
    context.Setup(*a);
    Enter();
    auto popup = std::make_shared<ScenePopup>();
    queue->Enqueue("One", popup);
    auto b = Scene("B");
    // The current container changes while the popup waits, so "A" in the journal proves that the
    // queue kept the scene from Prepare.
    context.Setup(*b);
    loop.StepFrames(2);
    EXPECT_EQ(Journal(), Strings{"A"});
    EXPECT_TRUE(popup->Completion().IsCompletedSuccessfully());
    b->Teardown();
    a->Teardown();
}

TEST_F(ActionQueueSceneTest, AnActionWhoseSceneIsGoneIsTerminatedNotRunUninjected) {
    MakeStandard();
    auto a = Scene("A");
    auto& context = Core::Events::ContainerContext::Instance();
    context.Setup(*a);
    Enter();
    auto popup = std::make_shared<ScenePopup>();
    queue->Enqueue("One", popup);
    // The test still holds a pointer to this scene, so the queue's weak reference can be locked;
    // it is the torn-down state that must stop the run.
    a->Teardown();
    auto b = Scene("B");
    context.Setup(*b);
    loop.StepFrames(2);
    // Neither "B" nor "(not injected)" may appear: the popup must not run with another scene's
    // services or with none.
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(popup->Completion().IsCanceled());
    EXPECT_TRUE(log.Contains("[ActionQueue] scene popup is TERMINATED: its scene is gone!"));
    // The terminated action has also left the queue, so later ticks do not try it again.
    EXPECT_EQ(queue->Count(), 0u);
    b->Teardown();
}

// Needs no container or loop, since the parsing function is static and returns the configuration
// directly.
TEST_F(ActionQueueTest, ConfigurationReadsFromJson) {
    auto config = Core::ActionQueue::ActionQueueSettingsInstaller::FromJson(R"({
        "Groups": [{"ID": "Windows"}, {"ID": "Tutorials", "Limitless": true}],
        "Priorities": [{"Scope": "GLOBAL", "Group": "Windows", "Priority": 4, "Action": "Offer", "Countable": true}],
        "StartupLimit": 1, "RuntimeLimit": 5})");
    ASSERT_EQ(config->Groups().size(), 2u);
    EXPECT_TRUE(config->Groups()[1].Limitless());
    ASSERT_EQ(config->Priorities().size(), 1u);
    EXPECT_EQ(config->Priorities()[0].Action, "Offer");
    EXPECT_EQ(config->Priorities()[0].Priority, 4);
    EXPECT_TRUE(config->Priorities()[0].Countable);
    EXPECT_EQ(config->StartupLimit(), 1);
    EXPECT_EQ(config->RuntimeLimit(), 5);
}

}  // namespace
