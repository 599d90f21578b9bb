/*
 * Runs state changes against the real action queue and shows which queued actions run and which
 * are lost. Producer enqueues a Popup on CHANGE, on CHANGED and on scene load, and a Popup writes
 * to the journal when it executes, so its place among the phase events is visible. StartWithQueue
 * takes the place of Start and must be called first in a test, since it creates the queue and
 * connects the producer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/ActionQueue/ActionQueue.h"
#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/QueueAction.h"
#include "StateFixture.h"

namespace StateTesting {

class Popup : public Core::Interface::ActionQueue::QueueAction {
public:
    explicit Popup(std::string name) : _name(std::move(name)) {}
    std::string ToString() const override { return _name; }

protected:
    // Finishes in the same call, without waiting for a frame.
    Task<> OnExecute(Engine::Tasks::CancellationToken) override {
        Journal().push_back("popup " + _name);
        return Engine::Tasks::CompletedTask();
    }

private:
    std::string _name;
};

// Features queue their popups on the phase events.
class Producer : public Core::Events::HandlesEvents<Producer>, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& in) override {
        queue = in.Get<Core::Interface::ActionQueue::IActionQueue>();
    }
    // The last argument names the event value to pass on, so these handlers take a StateType
    // instead of the whole event.
    static void DeclareHandlers(Core::Events::HandlerTable<Producer>& t) {
        t.On(GameStateEvent::CHANGE, &Producer::OnChange, 0, "CurrState")
            .On(GameStateEvent::CHANGED, &Producer::OnChanged, 0, "CurrState");
    }
    void OnChange(StateType state) { Add("on change to " + state.Name()); }
    void OnChanged(StateType state) { Add("on changed to " + state.Name()); }
    void Add(std::string name) {
        auto popup = std::make_shared<Popup>(std::move(name));
        // A second reference, so the test can read a popup's Completion after the queue is done
        // with it.
        popups.push_back(popup);
        queue->Enqueue("Popup", popup);
    }

    std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> queue;
    std::vector<std::shared_ptr<Popup>> popups;
};

}  // namespace StateTesting

namespace {

using namespace StateTesting;
using Core::ActionQueue::ActionPriority;
using Core::ActionQueue::ActionPriorityConfig;
using Strings = std::vector<std::string>;

class GameStateQueueTest : public StateFixture {
protected:
    void StartWithQueue() {
        ActionPriority row;
        row.Scope = ActionPriorityConfig::GLOBAL;
        row.Group = "Windows";
        row.Action = "Popup";
        row.Countable = true;
        // The row's Group matches the one group declared here, and its Action is the name Producer
        // passes to Enqueue. The closing 1 and 2 are the startup and runtime limits that the test
        // reads back as ExecutionLimit.
        project->Install<Core::ActionQueue::ActionQueueSettingsInstaller>(
            std::make_shared<ActionPriorityConfig>(
                std::vector<Core::ActionQueue::ActionPriorityGroup>{{"Windows", false}},
                std::vector<ActionPriority>{row}, 1, 2));
        project->Install<Core::ActionQueue::ActionQueueInstaller>();
        // False leaves out the journaling Executor, so the manager gets the real queue. Both
        // installers must run before this call, because it resolves the roots and the manager.
        Start(false);
        queue = project->Resolve<Core::ActionQueue::ActionQueue>();
        project->Inject(producer);
        // A scene's own start-up runs between the queue's termination and its preparation.
        sceneLoaded = scenes.SceneLoaded.Add(
            [p = producer.get()](Engine::Scene::Scene& scene, Engine::Scene::LoadSceneMode) {
                p->Add("on load of " + scene.Name());
            });
        // The container's late tick is driven from the test loop. The raw pointer stays valid
        // because this subscription is a member of the derived class and is destroyed before the
        // base's project.
        lateTick =
            loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [c = project.get()] { c->LateTick(); });
    }

    std::shared_ptr<Core::ActionQueue::ActionQueue> queue;
    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
    Engine::Runtime::Subscription lateTick;
    // Hides the base member of the same name, so both handles exist side by side. This class
    // removes its own and leaves the other to StateFixture::TearDown.
    Engine::Runtime::Signal<Engine::Scene::Scene&, Engine::Scene::LoadSceneMode>::Handle sceneLoaded{};

    void TearDown() override {
        scenes.SceneLoaded.Remove(sceneLoaded);
        StateFixture::TearDown();
    }
};

TEST_F(GameStateQueueTest, StateChangeDrivesTheQueue) {
    StartWithQueue();
    ASSERT_TRUE(Finish(manager->Enter<Core::Interface::GameState::InitState, Transition>()));
    ASSERT_TRUE(Finish(Enter<HomeState>()));
    loop.StepFrames(2);
    EXPECT_EQ(queue->ExecutionLimit(), 1) << "the first state after the boot state takes StartupLimit";

    Journal().clear();
    ASSERT_TRUE(Finish(Enter<LevelState>()));
    loop.StepFrames(2);
    EXPECT_EQ(queue->ExecutionLimit(), 2) << "later states take RuntimeLimit";

    const Strings tail(Journal().end() - 3, Journal().end());
    EXPECT_EQ(tail, (Strings{"TransitionEvent.HIDE_COMPLETION HomeState>LevelState",
                             "popup on changed to LevelState", "GameStateEvent.READY HomeState>LevelState"}))
        << "queued on CHANGED, run when the queue executes, before READY";
    // The journal was cleared before LevelState was entered, so this counts one change: the CHANGE
    // popup is cleared, the load popup refused and the CHANGED popup run.
    EXPECT_EQ(
        std::count_if(Journal().begin(), Journal().end(), [](auto& s) { return s.starts_with("popup"); }), 1)
        << "what was queued on CHANGE is cleared by the termination that follows";
    EXPECT_TRUE(log.Contains("[ActionQueue] Terminate: clear 1 action(s) from queue!"));
    // InitState adds one refusal on CHANGE and loads no scene; HomeState and LevelState add one
    // each on load, which makes 1 + 1 + 1 = 3.
    EXPECT_EQ(log.Count("[ActionQueue] Enqueue: ActionQueue is blocked!"), 3)
        << "the first CHANGE (a new queue is blocked) and both scene loads fall into a terminated queue";
    // The last popup added is the one from LevelState's CHANGED, since that event follows both
    // CHANGE and the scene load.
    EXPECT_TRUE(producer->popups.back()->Completion().IsCompletedSuccessfully());
}

}  // namespace
