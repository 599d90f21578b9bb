/*
 * Drives the scene manager through synchronous, additive, asynchronous and awaited loads, and
 * checks what happens to objects, containers, hooks and the active scene. The fixture registers
 * three scenes whose builders create a recorder and bind a disposable service, so the journal
 * shows the lifecycle order and the counters show builder runs and disposals. Synchronous calls
 * take effect before they return; queued ones wait for a step of the test loop. The last test
 * detaches the manager from that loop to show that frame work then stops.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Container/Container.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "SceneTestSupport.h"

namespace Engine::Scene {
namespace {

using Testing::Recorder;
using Testing::SceneTest;
using Journal = std::vector<std::string>;

// Reports its disposal through a counter owned by the fixture, so the count can still be read once
// the service itself is gone.
struct SceneService : Engine::Container::IDisposable {
    explicit SceneService(int* disposed) : disposed(disposed) {}
    void Dispose() override { ++*disposed; }
    int* disposed;
};

class SceneManagerTest : public SceneTest {
protected:
    SceneManagerTest() {
        project = Engine::Container::Container::CreateRoot("Project");
        // Set before any load, because a scene's container takes its parent from here. The fixture
        // keeps the project container alive while scenes point to it.
        Scenes().SetParentContainer(project);
        // Each scene builds one root with a recorder and binds one disposable service.
        for (const char* name : {"Menu", "Level", "Overlay"}) {
            // The builder runs at load time, not here. Capturing name by value is fine beyond the
            // loop, as it points to a string literal.
            Scenes().RegisterScene(name, [this, name](Scene& scene) {
                auto root = GameObject::Create(std::string(name) + "Root");
                root->AddComponent<Recorder>(&journal, name);
                scene.SceneContainer()
                    ->Bind<SceneService>()
                    .FromFactory([this, name](Engine::Container::Container&) {
                        return std::make_shared<SceneService>(&disposed[name]);
                    })
                    .AsSingle()
                    .NonLazy();
                ++built[name];
            });
        }
    }

    std::shared_ptr<Engine::Container::Container> project;
    Journal journal;
    // Services hold pointers to these values. A std::map keeps its elements in place when other
    // keys are added, so the pointers stay valid.
    std::map<std::string, int> disposed;
    std::map<std::string, int> built;
};

TEST_F(SceneManagerTest, SingleLoadReplacesScenesAndTearsDownTheirContainers) {
    auto menu = Scenes().LoadScene("Menu");
    EXPECT_EQ(Scenes().ActiveScene(), menu);
    EXPECT_EQ(Scenes().SceneCount(), 1u);  // the initial scene is gone
    ASSERT_NE(menu->SceneContainer(), nullptr);
    EXPECT_EQ(menu->SceneContainer()->ContextId(), "Menu");
    // Parent() gives a raw pointer, hence the get().
    EXPECT_EQ(menu->SceneContainer()->Parent(), project.get());
    EXPECT_NE(menu->SceneContainer()->TryResolve<SceneService>(), nullptr);
    EXPECT_EQ(journal, (Journal{"Menu.Awake", "Menu.OnEnable"}));

    auto survivor = GameObject::Create("Survivor");
    auto survivorChild = GameObject::Create("SurvivorChild", survivor);
    auto kept = survivorChild->AddComponent<Recorder>(&journal, "kept");
    DontDestroyOnLoad(survivorChild);  // takes its root along
    EXPECT_EQ(survivor->GetScene(), Scenes().DontDestroyOnLoadScene());
    auto menuRoot = menu->RootObjects().front();
    auto menuContainer = menu->SceneContainer();
    // Drops the entries written so far, including those of "kept", so that the next check sees the
    // scene switch alone.
    journal.clear();

    auto level = Scenes().LoadScene("Level");
    // The old scene is taken down before the new one wakes. No "kept" entry appears: the survivor
    // is neither disabled nor enabled again by the switch.
    EXPECT_EQ(journal, (Journal{"Menu.OnDisable", "Menu.OnDestroy", "Level.Awake", "Level.OnEnable"}));
    EXPECT_TRUE(menu->IsUnloaded());
    // Holding a shared pointer does not keep an object alive in the scene's sense; menuRoot still
    // points to memory, but the object counts as destroyed.
    EXPECT_FALSE(IsAlive(menuRoot));
    EXPECT_TRUE(menuContainer->IsTornDown());
    EXPECT_EQ(disposed["Menu"], 1);
    // The scene for surviving objects is not listed among the loaded ones, though objects in it
    // still update and can be found.
    EXPECT_EQ(Scenes().LoadedScenes(), (std::vector<std::shared_ptr<Scene>>{level}));
    EXPECT_EQ(Scenes().ActiveScene(), level);

    EXPECT_TRUE(IsAlive(survivorChild));
    EXPECT_TRUE(kept->IsActiveAndEnabled());
    loop.Step();
    EXPECT_EQ(kept->updates, 1);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);  // Level's and the survivor's
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
    auto menu = Scenes().LoadScene("Menu");
    auto overlay = Scenes().LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(Scenes().SceneCount(), 2u);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Scenes().ActiveScene(), menu);
    EXPECT_EQ(Scenes().GetSceneByName("Overlay"), overlay);
    EXPECT_TRUE(IsAlive(menu->RootObjects().front()));

    auto overlayContainer = overlay->SceneContainer();
    EXPECT_TRUE(Scenes().UnloadScene("Overlay"));
    EXPECT_TRUE(overlayContainer->IsTornDown());
    EXPECT_EQ(Scenes().GetSceneByName("Overlay"), nullptr);

    // Created just before the refused unload, so that its message is caught.
    Engine::Log::LogCapture capture;
    EXPECT_FALSE(Scenes().UnloadScene("Menu"));  // the last loaded scene stays
    EXPECT_TRUE(capture.Contains("last loaded scene"));
    // An unknown name is answered with false here, whereas loading an unknown name throws.
    EXPECT_FALSE(Scenes().UnloadScene("Nowhere"));
}

TEST_F(SceneManagerTest, NewRootsGoToTheActiveScene) {
    auto menu = Scenes().LoadScene("Menu");
    auto overlay = Scenes().LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(GameObject::Create("A")->GetScene(), menu);
    EXPECT_TRUE(Scenes().SetActiveScene(overlay));
    auto b = GameObject::Create("B");
    EXPECT_EQ(b->GetScene(), overlay);
    Scenes().MoveGameObjectToScene(b, menu);
    EXPECT_EQ(b->GetScene(), menu);
    auto child = GameObject::Create("Child", b);
    // A child belongs to its parent's scene, even though the overlay is the active one.
    EXPECT_EQ(child->GetScene(), menu);
    // Only a root can be moved, since a child in another scene than its parent would split the
    // tree.
    EXPECT_THROW(Scenes().MoveGameObjectToScene(child, overlay), std::invalid_argument);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    Scenes().LoadScene("Menu");
    // The options are load mode, whether activation is allowed, and priority. With false the load
    // stops short of activation until it is released below.
    auto operation = Scenes().LoadSceneAsync("Level", {LoadSceneMode::Single, false, 0});
    int completions = 0;
    operation->OnCompleted([&](SceneOperation& done) {
        ++completions;
        EXPECT_TRUE(done.Succeeded());
    });
    EXPECT_EQ(operation->Progress(), 0.f);
    // The call merely queues the load; the builder has not run yet.
    EXPECT_EQ(built["Level"], 0);

    loop.Step();
    // Built but held back: progress stays at 0.9 until activation is allowed.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(built["Level"], 1);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(Scenes().ActiveScene()->Name(), "Menu");  // still running the old scene
    // The old scene got its full frame, and no Level entry shows up: the new objects exist but
    // have not woken.
    EXPECT_EQ(journal,
              (Journal{"Menu.Awake", "Menu.OnEnable", "Menu.Start", "Menu.Update", "Menu.LateUpdate"}));

    operation->SetAllowSceneActivation(true);
    journal.clear();
    loop.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Scenes().ActiveScene(), operation->GetScene());
    // Activation runs before the frame's updates; the new objects start the same frame.
    EXPECT_EQ(journal, (Journal{"Menu.OnDisable", "Menu.OnDestroy", "Level.Awake", "Level.OnEnable",
                                "Level.Start", "Level.Update", "Level.LateUpdate"}));

    int late = 0;
    operation->OnCompleted([&](SceneOperation&) { ++late; });
    EXPECT_EQ(late, 1);  // already done: called at once
}

// Coroutine that awaits one good and one unknown scene and writes to the caller's trace, which
// must therefore outlive the task.
Engine::Tasks::Task<std::string> EnterLevel(std::vector<std::string>* trace) {
    auto& scenes = SceneManager::Instance();
    auto level = co_await scenes.LoadSceneTask("Level");
    trace->push_back("loaded " + level->Name());
    try {
        // The failure surfaces as an exception inside this try block, so the coroutine can handle
        // it and go on.
        co_await scenes.LoadSceneTask("Unknown");
    } catch (const std::invalid_argument& error) {
        trace->push_back(error.what());
    }
    co_return scenes.ActiveScene()->Name();
}

TEST_F(SceneManagerTest, LoadSceneTaskCompletesWithTheScene) {
    Journal trace;
    auto task = EnterLevel(&trace);
    EXPECT_FALSE(task.IsCompleted());
    // One step is enough for the whole coroutine: it resumes when Level is loaded, and the unknown
    // scene fails without needing another frame.
    loop.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "Level");
    EXPECT_EQ(trace, (Journal{"loaded Level", "Scene 'Unknown' is not registered"}));
}

// Whatever a completion callback throws, the later ones (an awaiting task's among them) run.
TEST_F(SceneManagerTest, AThrowingCompletionCallbackLeavesTheOthersToRun) {
    Engine::Log::LogCapture log;
    auto operation = Scenes().LoadSceneAsync("Level");
    operation->OnCompleted([](SceneOperation&) { throw std::runtime_error("bad callback"); });
    // An int is not a std::exception, so a handler for that type alone would let this one through.
    operation->OnCompleted([](SceneOperation&) { throw 7; });
    // Registered after both throwing callbacks, so the task would stay incomplete if a throw ended
    // the round.
    auto task = operation->AsTask();
    loop.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Name(), "Level");
    // One log entry for each of the two throwing callbacks.
    EXPECT_EQ(log.Count("[Scene] Completion callback of scene 'Level' failed"), 2);
}

TEST_F(SceneManagerTest, SceneContainerWithoutParentIsTickedByTheScene) {
    struct Ticker : Engine::Container::ITickable, Engine::Container::ILateTickable {
        void Tick() override { ++ticks; }
        void LateTick() override { ++lateTicks; }
        int ticks = 0;
        int lateTicks = 0;
    };
    auto ticker = std::make_shared<Ticker>();
    // Undoes the fixture's parent for the scene registered below.
    Scenes().SetParentContainer(nullptr);
    Scenes().RegisterScene("Standalone", [&](Scene& scene) {
        scene.SceneContainer()
            ->Bind<Ticker>()
            .FromFactory([&](auto&) { return ticker; })
            .AsSingle()
            .NonLazy();
    });
    auto scene = Scenes().LoadScene("Standalone");
    EXPECT_EQ(scene->SceneContainer()->Parent(), nullptr);
    loop.StepFrames(3);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_EQ(ticker->lateTicks, 3);
}

TEST_F(SceneManagerTest, QueuedOperationsRunByPriorityThenOrder) {
    Scenes().LoadScene("Menu");
    auto low = Scenes().LoadSceneAsync("Level", {LoadSceneMode::Additive, true, 0});
    auto high = Scenes().LoadSceneAsync("Overlay", {LoadSceneMode::Additive, true, 100});
    Journal order;
    low->OnCompleted([&](SceneOperation& op) { order.push_back(op.SceneName()); });
    high->OnCompleted([&](SceneOperation& op) { order.push_back(op.SceneName()); });
    loop.Step();
    // Priority 100 goes before 0 although it was queued later, and both loads finish within a
    // single step.
    EXPECT_EQ(order, (Journal{"Overlay", "Level"}));
    EXPECT_EQ(Scenes().SceneCount(), 3u);

    auto unload = Scenes().UnloadSceneAsync(Scenes().GetSceneByName("Overlay"));
    // Unloading through the queue also waits for the next step.
    EXPECT_FALSE(unload->IsDone());
    loop.Step();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(Scenes().GetSceneByName("Overlay"), nullptr);
}

TEST_F(SceneManagerTest, FailingBuilderLeavesLoadedScenes) {
    auto menu = Scenes().LoadScene("Menu");
    std::shared_ptr<GameObject> partial;
    Scenes().RegisterScene("Broken", [&](Scene&) {
        // Created before the throw, to show that a half-built scene is cleaned up while the test
        // still holds the object.
        partial = GameObject::Create("Partial");
        throw std::runtime_error("no level data");
    });
    EXPECT_THROW(Scenes().LoadScene("Broken"), std::runtime_error);
    // The builder runs before the old scene is unloaded, so a failed single load leaves Menu
    // active.
    EXPECT_EQ(Scenes().ActiveScene(), menu);
    EXPECT_FALSE(IsAlive(partial));

    auto operation = Scenes().LoadSceneAsync("Broken");
    loop.Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Succeeded());
    // A queued load cannot throw to its caller, so it finishes as done but not succeeded and keeps
    // the exception.
    EXPECT_THROW(std::rethrow_exception(operation->Error()), std::runtime_error);
    EXPECT_EQ(Scenes().ActiveScene(), menu);

    EXPECT_THROW(Scenes().LoadScene("Unknown"), std::invalid_argument);
    // An unregistered name is refused at the call itself, even for the asynchronous form; nothing
    // is queued.
    EXPECT_THROW(Scenes().LoadSceneAsync("Unknown"), std::invalid_argument);
}

TEST_F(SceneManagerTest, MemoryRequestsReachTheirHooks) {
    int unloads = 0, collections = 0;
    Scenes().UnloadUnusedAssetsRequested.Add([&] { ++unloads; });
    Scenes().GarbageCollectionRequested.Add([&] { ++collections; });
    // Each request reaches its own hook once and not the other's.
    Scenes().UnloadUnusedAssets();
    Scenes().CollectGarbage();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(collections, 1);
}

TEST_F(SceneManagerTest, SceneHooksRunAroundTheLoad) {
    Journal hooks;
    Scenes().SceneContainerCreated.Add(
        [&](Scene& s) { hooks.push_back("container " + s.Name() + " " + std::to_string(s.RootCount())); });
    Scenes().SceneLoaded.Add([&](Scene& s, LoadSceneMode) { hooks.push_back("loaded " + s.Name()); });
    Scenes().SceneUnloaded.Add([&](Scene& s) { hooks.push_back("unloaded " + s.Name()); });
    Scenes().LoadScene("Menu");
    Scenes().LoadScene("Level");
    // The container hook sees 0 roots because it fires before the builder. The old scene goes
    // between that and the loaded hook of the new one.
    EXPECT_EQ(hooks, (Journal{"container Menu 0", "unloaded Initial", "loaded Menu", "container Level 0",
                              "unloaded Menu", "loaded Level"}));
}

}  // namespace
}  // namespace Engine::Scene

namespace Engine::Scene {
namespace {

// Ticking, deferred destroys and queued loads run only once someone attached the manager to
// the loop; it stays attached across loop resets until detached.
TEST_F(SceneTest, TheLoopRunsTheScenesOnlyWhileTheyAreAttached) {
    // A local, unlike the fixture's journal: it is gone before TearDown, while recorders still
    // write to it when disabled and destroyed. Hence the reset at the end of the test.
    Journal journal;
    Scenes().DetachFromLoop();
    loop.Loop().Reset();
    EXPECT_FALSE(SceneManager::Instance().AttachedToLoop());
    auto object = GameObject::Create("Ticked");
    auto recorder = object->AddComponent<Recorder>(&journal, "r");
    auto doomed = GameObject::Create("Doomed");
    Destroy(doomed);
    loop.StepFrames(2);
    EXPECT_EQ(recorder->updates, 0);
    // Destroy only queues the object; without the loop nobody works the queue off, even after two
    // frames.
    EXPECT_EQ(Scenes().PendingDestroyCount(), 1u);

    Scenes().AttachToLoop();
    Scenes().AttachToLoop();  // once is enough; a second call adds nothing
    loop.Step();
    // A second attachment would have counted two updates in this one frame.
    EXPECT_EQ(recorder->updates, 1);
    EXPECT_EQ(doomed->GetScene(), nullptr);

    loop.Loop().Reset();
    loop.Step();
    EXPECT_EQ(recorder->updates, 2);
    EXPECT_TRUE(Scenes().AttachedToLoop());
    Scenes().Reset();  // while the journal lives
}

}  // namespace
}  // namespace Engine::Scene
