#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"
#include "SceneTestSupport.h"

namespace Engine::Scene {
namespace {

using Engine::Runtime::Phase;
using Testing::Recorder;
using Testing::SceneTest;
using Journal = std::vector<std::string>;

class LifecycleTest : public SceneTest {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, AwakeEnableStartUpdateOrder) {
    auto object = GameObject::Create("Obj");
    auto recorder = object->AddComponent<Recorder>(&journal, "r");
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    EXPECT_FALSE(recorder->HasStarted());

    loop.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    loop.Step();
    EXPECT_EQ(recorder->updates, 2);
    EXPECT_EQ(recorder->lateUpdates, 2);
    EXPECT_EQ(journal.back(), "r.LateUpdate");
}

// Adds a Recorder to its object during its first Update.
class Spawner : public Component {
public:
    Journal* journal = nullptr;
    // Weak: a component holding its own object strongly would keep it alive forever.
    std::weak_ptr<Recorder> spawned;

protected:
    void Update() override {
        if (spawned.expired()) spawned = GetGameObject()->AddComponent<Recorder>(journal, "late");
    }
};

TEST_F(LifecycleTest, ComponentAddedDuringFrameStartsNextFrame) {
    auto object = GameObject::Create("Obj");
    object->AddComponent<Spawner>()->journal = &journal;
    loop.Step();
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    loop.Step();
    EXPECT_EQ(journal,
              (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnables) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent);
    auto grandchild = GameObject::Create("Grandchild", child);
    auto p = parent->AddComponent<Recorder>(&journal, "p");
    auto c = child->AddComponent<Recorder>(&journal, "c");
    auto g = grandchild->AddComponent<Recorder>(&journal, "g");
    loop.Step();
    journal.clear();

    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
    EXPECT_FALSE(g->IsActiveAndEnabled());
    journal.clear();
    loop.Step();
    EXPECT_TRUE(journal.empty());  // nothing ticks while inactive

    // A child switched off on its own stays off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable"}));
    journal.clear();
    child->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "g.OnEnable"}));
    EXPECT_EQ(g->updates, 1);

    // Disabling one component only disables that one.
    journal.clear();
    c->SetEnabled(false);
    loop.Step();
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "p.Update", "g.Update", "p.LateUpdate", "g.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    auto object = GameObject::Create("Obj");
    object->SetActive(false);
    auto r = object->AddComponent<Recorder>(&journal, "r");
    loop.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(r->HasAwoken());
    object->SetActive(true);
    loop.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroySetsFlagAtOnceAndDetachesAtEndOfFrame) {
    auto parent = GameObject::Create("Parent");
    auto victim = GameObject::Create("Victim", parent);
    auto child = GameObject::Create("Child", victim);
    auto r = victim->AddComponent<Recorder>(&journal, "v");
    auto rc = child->AddComponent<Recorder>(&journal, "c");
    loop.Step();
    journal.clear();

    // Destroy from inside a frame handler, observe the tree in the same frame's later
    // phases and after the frame.
    bool flaggedInTick = false;
    std::size_t childrenAtLateTick = 0;
    auto destroyer = loop.Loop().Subscribe(
        Phase::Tick,
        [&] {
            if (!victim->IsDestroyed()) {
                Destroy(victim);
                flaggedInTick = !IsAlive(victim) && !IsAlive(r) && !IsAlive(child) && !IsAlive(rc);
            }
        },
        -50);
    auto observer =
        loop.Loop().Subscribe(Phase::LateTick, [&] { childrenAtLateTick = parent->ChildCount(); });
    loop.Step();
    destroyer.Reset();
    observer.Reset();

    EXPECT_TRUE(flaggedInTick);
    EXPECT_EQ(childrenAtLateTick, 1u);  // still attached until the end of the frame
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(victim->Parent(), nullptr);
    EXPECT_EQ(victim->GetScene(), nullptr);
    // Destroyed before its Update, so neither ticks; callbacks ran at the end of frame.
    EXPECT_EQ(journal, (Journal{"v.OnDisable", "c.OnDisable", "v.OnDestroy", "c.OnDestroy"}));
    Destroy(victim);  // a second request does nothing
    loop.Step();
    EXPECT_EQ(journal.size(), 4u);
}

// Runs a task of its own that outlives the object's destruction.
class Waiter : public Component {
public:
    bool sawDestroyed = false;
    bool detached = false;
    std::string nameSeen;
    int frames = 0;
    Engine::Tasks::Task<> running;

protected:
    void Start() override { running = RunAsync(); }

private:
    Engine::Tasks::Task<> RunAsync() {
        auto self = SharedFromThis<Waiter>();  // the task keeps its object in memory
        while (IsAlive(self)) {
            co_await Engine::Tasks::NextFrame();
            ++self->frames;
        }
        // Past the end of frame the object has left its scene; its memory is still ours.
        co_await Engine::Tasks::NextFrame();
        self->sawDestroyed = true;
        self->nameSeen = self->GetGameObject()->Name();
        self->detached = self->GetGameObject()->GetScene() == nullptr;
        (void)self->GetTransform()->Position();
    }
};

TEST_F(LifecycleTest, ObjectDestroyedWhileItsTaskAwaitsStaysValidAndReadsDestroyed) {
    std::weak_ptr<GameObject> weak;
    std::weak_ptr<Waiter> waiter;
    {
        auto object = GameObject::Create("Holder");
        waiter = object->AddComponent<Waiter>();
        weak = object;
    }
    loop.StepFrames(2);  // Start launches the task; it has woken once
    ASSERT_FALSE(waiter.expired());
    Destroy(weak.lock());
    EXPECT_FALSE(IsAlive(waiter));
    // The end of this frame detaches the object: the scene lets go, the task still holds it.
    loop.Step();
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), 0u);
    auto held = waiter.lock();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->sawDestroyed);
    loop.Step();
    EXPECT_TRUE(held->sawDestroyed);
    EXPECT_TRUE(held->detached);
    EXPECT_EQ(held->nameSeen, "Holder");
    EXPECT_TRUE(held->running.IsCompletedSuccessfully());
    EXPECT_EQ(held->frames, 2);
    held.reset();
    // The finished task dropped its reference: nothing keeps the object now.
    EXPECT_TRUE(weak.expired());
}

TEST_F(LifecycleTest, DestroyingOneComponent) {
    auto object = GameObject::Create("Obj");
    auto keep = object->AddComponent<Recorder>(&journal, "keep");
    auto drop = object->AddComponent<Recorder>(&journal, "drop");
    loop.Step();
    journal.clear();
    Destroy(drop);
    EXPECT_FALSE(IsAlive(drop));
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);  // reads as gone at once
    loop.Step();
    EXPECT_EQ(journal, (Journal{"keep.Update", "keep.LateUpdate", "drop.OnDisable", "drop.OnDestroy"}));
    EXPECT_TRUE(IsAlive(object));

    Engine::Log::LogCapture capture;
    Destroy(object->GetTransform());
    EXPECT_TRUE(capture.Contains("cannot be destroyed"));
    EXPECT_TRUE(IsAlive(object->GetTransform()));
}

TEST_F(LifecycleTest, OverlappingDestroysRunCallbacksOnce) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent);
    parent->AddComponent<Recorder>(&journal, "p");
    auto c = child->AddComponent<Recorder>(&journal, "c");
    Destroy(child);
    Destroy(parent);
    Destroy(std::static_pointer_cast<Component>(c));
    // A child made under an object that is already destroyed goes with it.
    auto late = GameObject::Create("Late", parent);
    EXPECT_FALSE(IsAlive(late));
    EXPECT_THROW(late->AddComponent<Recorder>(&journal, "late"), std::logic_error);
    loop.Step();
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "c.OnDisable",
                                "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), 0u);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto object = GameObject::Create("Obj");
    auto r = object->AddComponent<Recorder>(&journal, "r");
    journal.clear();
    object->SetParent(hidden);
    EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
    object->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable"}));
    EXPECT_EQ(object->GetScene(), Scenes().ActiveScene());
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndOthersStillRun) {
    auto a = GameObject::Create("A");
    a->AddComponent<Thrower>();
    auto r = GameObject::Create("B")->AddComponent<Recorder>(&journal, "b");
    Engine::Log::LogCapture capture;
    loop.Step();
    EXPECT_EQ(capture.Count("Update failed on 'A'"), 1);
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, UpdatesRunInHierarchyOrder) {
    auto second = GameObject::Create("Second");
    auto first = GameObject::Create("First");
    auto child = GameObject::Create("Child", second);
    second->AddComponent<Recorder>(&journal, "second");
    child->AddComponent<Recorder>(&journal, "child");
    first->AddComponent<Recorder>(&journal, "first");
    first->SetAsFirstSibling();
    loop.Step();
    journal.clear();
    loop.Step();
    EXPECT_EQ(journal, (Journal{"first.Update", "second.Update", "child.Update", "first.LateUpdate",
                                "second.LateUpdate", "child.LateUpdate"}));
}

}  // namespace
}  // namespace Engine::Scene
