/*
 * Checks the triggers in a real container with the action queue, game state and trigger
 * installers, driven by a loop stepped by hand. Tests bind callbacks that write names into a
 * shared journal, cause state changes or application signals, step frames so that queued actions
 * run, then compare the journal. A trigger derived straight from Trigger needs no stepping, since
 * it calls back at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/SignalEvent.h"
#include "Core/GameState/GameStateInstaller.h"
#include "Core/Interface/GameState/IGameStateManager.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Triggers/FocusTrigger.h"
#include "Core/Triggers/GameStateTriggers.h"
#include "Core/Triggers/TriggerManager.h"
#include "Core/Triggers/TriggersInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"

namespace TriggerTesting {

using Engine::Tasks::Task;

// States and a transition that take no time and load nothing.
class Instant : public Core::Interface::GameState::IGameState {
public:
    // The phases return tasks that are already completed, so a state switch can finish within the
    // Enter call, which the fixture asserts.
    Task<> SwitchScene(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Enter(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
    Task<> Exit(std::shared_ptr<Core::Interface::Diagnostics::IScope>) override {
        return Engine::Tasks::CompletedTask();
    }
};
class MetaState final : public Instant {};
class CoreState final : public Instant {};
class Cut : public Core::Interface::GameState::IGameStateTransition {
public:
    Task<> Show() override { return Engine::Tasks::CompletedTask(); }
    Task<> Hide() override { return Engine::Tasks::CompletedTask(); }
};

// Runs its callbacks at once, as triggers of other modules do.
class ItemChangedTrigger final : public Core::Triggers::Trigger {
public:
    void FireNow() { Fire(); }
};

struct Offer {
    std::string name;
};

}  // namespace TriggerTesting

namespace {

using namespace TriggerTesting;
using Core::Events::ApplicationEventSignal;
using Core::Triggers::FocusTrigger;
using Core::Triggers::TriggerManager;
using Strings = std::vector<std::string>;

class TriggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::ActionQueue::ActionPriority row;
        row.Scope = "GLOBAL";
        row.Group = "Triggers";
        row.Action = "Trigger";
        project->Install<Core::ActionQueue::ActionQueueSettingsInstaller>(
            std::make_shared<Core::ActionQueue::ActionPriorityConfig>(
                std::vector<Core::ActionQueue::ActionPriorityGroup>{{"Triggers", true}}, std::vector{row}));
        project->Install<Core::ActionQueue::ActionQueueInstaller>();
        project->Install<Core::GameState::GameStateInstaller>();
        // Bound behind both Trigger and its own type, like the built-in triggers, and before the
        // roots are resolved: the manager collects triggers once, at its injection, and would not
        // see a later binding.
        project->Bind<Core::Triggers::Trigger, ItemChangedTrigger>().To<ItemChangedTrigger>().AsSingle();
        project->Install<Core::Triggers::TriggersInstaller>();
        project->ResolveRoots();
        triggers = project->Resolve<TriggerManager>();
        states = project->Resolve<Core::Interface::GameState::IGameStateManager>();
        // Forwards the loop's late tick to the container. The callback holds a plain pointer, so
        // lateTick is declared after project and is destroyed before it.
        lateTick =
            loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [c = project.get()] { c->LateTick(); });
    }

    template <class TState>
    void Enter() {
        auto task = states->Enter<TState, Cut>();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        // Gives queued callbacks their turn before the journal is read.
        loop.StepFrames(2);
    }
    // Binds a callback that writes `name` into the journal.
    void Record(const std::string& trigger, const std::shared_ptr<Offer>& target) {
        // The name is copied into the callback, while the target serves only as a key. The binding
        // does not keep it alive, so the tests hold it themselves.
        triggers->Bind(trigger, target, [this, name = target->name] { journal.push_back(name); });
    }
    void Send(const char* type) { dispatcher->Dispatch(Core::Events::SignalEvent(type)); }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher = Core::Events::AttachEventLayer(*root);
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<TriggerManager> triggers;
    std::shared_ptr<Core::Interface::GameState::IGameStateManager> states;
    Engine::Runtime::Subscription lateTick;
    Strings journal;
};

TEST_F(TriggersTest, StateTriggersFireOnTheirPhases) {
    auto started = std::make_shared<Offer>(Offer{"started"});
    auto changed = std::make_shared<Offer>(Offer{"changed"});
    auto change = std::make_shared<Offer>(Offer{"change"});
    auto ready = std::make_shared<Offer>(Offer{"ready"});
    Record("ApplicationStartedTrigger", started);
    Record("GameStateChangedTrigger", changed);
    Record("GameStateChangeTrigger", change);
    Record("GameStateReadyTrigger", ready);

    // The state entered is the boot state and the one left is not, so only the ready trigger lets
    // this switch through.
    Enter<Core::Interface::GameState::InitState>();
    EXPECT_EQ(journal, Strings{"ready"});
    // Leaving InitState passes the started trigger; the changed and change triggers reject it
    // because one side is the boot state.
    Enter<MetaState>();
    EXPECT_EQ(journal, (Strings{"ready", "started", "ready"}));
    Enter<CoreState>();
    Enter<MetaState>();
    EXPECT_EQ(journal, (Strings{"ready", "started", "ready", "changed", "ready", "changed", "ready"}))
        << "the first real state starts the application once; a change's CHANGE callbacks are queued and "
           "then cleared by the termination that follows";
    // One cleared action for each of the two switches without InitState; the earlier switches
    // queued no CHANGE callback.
    EXPECT_EQ(log.Count("[ActionQueue] Terminate: clear 1 action(s) from queue!"), 2);
}

TEST_F(TriggersTest, FocusTriggerFiresAfterThirtySecondsAway) {
    Enter<Core::Interface::GameState::InitState>();
    Enter<MetaState>();
    auto focus = std::dynamic_pointer_cast<FocusTrigger>(triggers->Get("FocusTrigger"));
    ASSERT_TRUE(focus);
    double now = 1000.0;
    // Replaces the steady clock with a variable the test moves; now is captured by reference and
    // must outlive the last signal.
    focus->SetClock([&now] { return now; });
    auto offer = std::make_shared<Offer>(Offer{"welcome back"});
    Record("FocusTrigger", offer);

    struct Case {
        const char* leave;
        const char* back;
        double away;
        bool fires;
    };
    // Leave and return types are mixed, since either leave pairs with either return. 30.0 sits
    // exactly on the limit and fires because the comparison is >=; 29.9 does not.
    for (const Case& c : {Case{ApplicationEventSignal::UNFOCUS, ApplicationEventSignal::FOCUS, 45.0, true},
                          Case{ApplicationEventSignal::PAUSE, ApplicationEventSignal::RESUME, 30.0, true},
                          Case{ApplicationEventSignal::UNFOCUS, ApplicationEventSignal::RESUME, 29.9, false},
                          Case{ApplicationEventSignal::PAUSE, ApplicationEventSignal::FOCUS, 10.0, false}}) {
        journal.clear();
        Send(c.leave);
        now += c.away / 2;
        // A second leave halfway must not restart the stopwatch: in the first case 1000 is kept
        // over 1022.5, so the return at 1045 counts 45 seconds, not 22.5, and fires.
        Send(c.leave == ApplicationEventSignal::PAUSE ? ApplicationEventSignal::UNFOCUS
                                                      : ApplicationEventSignal::PAUSE);
        now += c.away / 2;
        Send(c.back);  // the first return consumes the absence
        // The other return type finds no stored time, so the journal holds one entry, not two.
        Send(c.back == ApplicationEventSignal::FOCUS ? ApplicationEventSignal::RESUME
                                                     : ApplicationEventSignal::FOCUS);
        loop.StepFrames(2);
        EXPECT_EQ(journal, c.fires ? Strings{"welcome back"} : Strings{}) << c.away << " s away";
        EXPECT_FALSE(focus->IsAway());
        now += 100.0;  // time in the app does not count
    }
    Send(ApplicationEventSignal::FOCUS);
    loop.StepFrames(2);
    EXPECT_EQ(journal, Strings{}) << "a return without a leave fires nothing";
}

TEST_F(TriggersTest, ManagerBindsByIdAndReportsUnknownIds) {
    auto first = std::make_shared<Offer>(Offer{"first"});
    auto second = std::make_shared<Offer>(Offer{"second"});
    Record("ItemChangedTrigger", first);
    Record("ItemChangedTrigger", first);  // twice: runs twice
    triggers->Bind("ItemChangedTrigger", second, [&] {
        journal.push_back("second");
        triggers->Unbind("ItemChangedTrigger", first);  // the running firing keeps its snapshot
    });
    Record("ItemChangedTrigger", second);
    auto items = std::dynamic_pointer_cast<ItemChangedTrigger>(triggers->Get("ItemChangedTrigger"));
    ASSERT_TRUE(items);

    // The snapshot holds first twice, then the unbinding callback, then the recorded second. The
    // unbind removes first from the trigger in mid-firing, which shows only in the next firing.
    items->FireNow();
    EXPECT_EQ(journal, (Strings{"first", "first", "second", "second"}))
        << "targets in binding order, at once";
    journal.clear();
    items->FireNow();
    EXPECT_EQ(journal, (Strings{"second", "second"})) << "unbinding one target leaves the others";

    triggers->Bind("Nope", first, [] {});
    triggers->Unbind("Nope", first);
    EXPECT_EQ(log.Count("[Trigger] Bind: Nope is not registered!"), 2);

    triggers->Register("FocusTrigger", std::make_shared<FocusTrigger>());
    EXPECT_TRUE(log.Contains("[Trigger] Register: FocusTrigger is already registered!"));
    // Resolving by the concrete type yields the instance the manager collected, so one object
    // stands behind both bindings.
    EXPECT_EQ(triggers->Get("FocusTrigger"), project->Resolve<FocusTrigger>()) << "the first one stays";
    triggers->Unregister("ItemChangedTrigger");
    triggers->Unregister("ItemChangedTrigger");
    EXPECT_FALSE(triggers->Get("ItemChangedTrigger"));
}

}  // namespace
