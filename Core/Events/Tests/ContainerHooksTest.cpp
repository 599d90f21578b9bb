/*
 * Checks that a container tree with an event layer on its root registers handlers as owners are
 * injected and drops them when a container is torn down. Objects are created or injected through
 * the root's "Project" child or containers below it, a "Tick" is sent, and the journal shows which
 * handlers ran and in what order. The journal is one static shared by the tests, so it is emptied
 * before each test and between the phases of a longer one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/SignalEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "TestEvents.h"

namespace EventsTesting {

using Engine::Container::Container;
using Engine::Container::Injector;

// Holds the dispatcher it is injected with, as senders do: the dispatcher and it then refer to
// each other until its registrations are removed.
class Counter : public Engine::Container::IInjectable, public HandlesEvents<Counter>, public Switchable {
public:
    explicit Counter(std::string name = "counter") : name(std::move(name)) {}
    void Inject(Injector& in) override { dispatcher = in.Get<EventDispatcher>(); }
    static void DeclareHandlers(HandlerTable<Counter>& t) { t.On("Tick", &Counter::OnTick); }
    // The suffix appears when the handler runs on an object that was never given a dispatcher, so
    // expecting a bare name also checks the injection.
    void OnTick() { Journal().push_back(name + (dispatcher ? "" : " (not injected)")); }

    std::string name;
    std::shared_ptr<EventDispatcher> dispatcher;
};

// Injected through its own Inject method, without IInjectable: found by the class it is bound as.
class PlainCounter : public HandlesEvents<PlainCounter> {
public:
    void Inject(Injector&) {}
    static void DeclareHandlers(HandlerTable<PlainCounter>& t) { t.On("Tick", &PlainCounter::OnTick); }
    void OnTick() { Journal().push_back("plain"); }
};

// Not injectable: found through the scene object base when injected as a Component.
class SceneCounter : public Engine::Scene::Component, public HandlesEvents<SceneCounter> {
public:
    static void DeclareHandlers(HandlerTable<SceneCounter>& t) { t.On("Tick", &SceneCounter::OnTick); }
    void OnTick() { Journal().push_back("scene counter"); }
};

}  // namespace EventsTesting

namespace {

using namespace EventsTesting;
using Strings = std::vector<std::string>;

class ContainerHooksTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    void Send() { dispatcher->Dispatch(SignalEvent("Tick")); }
    // Builds a registration to compare with the one the container made: lookup goes by owner,
    // context id and method, not by the identity of the EventHandler object. Index 0 is the only
    // method Counter declares.
    static EventHandler TickOf(const std::shared_ptr<Counter>& owner, const std::string& context) {
        return EventHandler(owner, context, *HandlerClass::Of<Counter>().Methods()[0]);
    }

    // These three initialise in declaration order: the root must exist before the layer is
    // attached, and the layer is in place before the first child is created.
    std::shared_ptr<Container> root = Container::CreateRoot();
    std::shared_ptr<EventDispatcher> dispatcher = AttachEventLayer(*root);
    std::shared_ptr<Container> project = root->CreateChild("Project");
};

TEST_F(ContainerHooksTest, EveryContainerOfTheTreeResolvesTheRootDispatcher) {
    auto scene = project->CreateChild("Level");
    auto sub = scene->CreateSubContainer();
    EXPECT_EQ(root->Resolve<EventDispatcher>(), dispatcher);
    EXPECT_EQ(project->Resolve<EventDispatcher>(), dispatcher);
    EXPECT_EQ(sub->Resolve<EventDispatcher>(), dispatcher);
    // Attaching to a descendant is refused when the root already carries a layer.
    EXPECT_THROW(AttachEventLayer(*scene), std::logic_error);
}

TEST_F(ContainerHooksTest, HandlersAreRegisteredAfterInjectionUnderTheInjectingContextId) {
    // Built by ResolveRoots, before the other owners exist, so "counter" comes first in the
    // journal.
    project->Bind<Counter>().AsSingle().NonLazy();
    project->ResolveRoots();
    auto scene = project->CreateChild("Level");
    auto sub = scene->CreateSubContainer();
    auto inScene = scene->Instantiate<Counter>("scene");
    auto inSub = sub->Instantiate<Counter>("sub");
    // The returned pointer is dropped, yet "plain" is still journaled below, because the
    // registration holds its owner.
    sub->Instantiate<PlainCounter>();

    EXPECT_TRUE(dispatcher->IsRegistered(TickOf(project->Resolve<Counter>(), "Project")));
    EXPECT_TRUE(dispatcher->IsRegistered(TickOf(inScene, "Level")));
    // A sub-container's id is derived from its parent's, so "Level" gives "Level_Sub"; the ids do
    // not include "Project".
    EXPECT_TRUE(dispatcher->IsRegistered(TickOf(inSub, "Level_Sub")));
    Send();
    EXPECT_EQ(Journal(), (Strings{"counter", "scene", "sub", "plain"}));
}

TEST_F(ContainerHooksTest, SceneTeardownRemovesItsRegistrationsAndTheKilledButKeepsTheApplications) {
    auto kept = project->Instantiate<Counter>("kept");
    auto killed = project->Instantiate<Counter>("killed");
    auto scene = project->CreateChild("Level");
    // Held weakly, since a strong pointer here would keep the object alive and the expiry check
    // below could not pass.
    std::weak_ptr<Counter> sceneOwner = scene->Instantiate<Counter>("scene");
    // Set while the owner is still registered. The scene's teardown then takes the count from
    // three to one: its own registration goes, and so does this killed one, although it belongs to
    // "Project".
    killed->killed = true;

    scene->Teardown();

    EXPECT_TRUE(dispatcher->IsRegistered(TickOf(kept, "Project")));
    EXPECT_FALSE(dispatcher->IsRegistered(TickOf(killed, "Project")));
    EXPECT_EQ(dispatcher->ListenerCount(), 1u);
    EXPECT_TRUE(sceneOwner.expired());  // released although it holds the dispatcher
    Send();
    EXPECT_EQ(Journal(), Strings{"kept"});
}

TEST_F(ContainerHooksTest, InjectingAgainRegistersOnlyThroughAnotherContainer) {
    auto owner = project->Instantiate<Counter>("twice");
    // Same owner, context and method as before, so nothing is added and the count stays at 1.
    project->Inject(owner);
    EXPECT_EQ(dispatcher->ListenerCount(), 1u);

    auto scene = project->CreateChild("Level");
    // The context id is now "Level", which makes a second registration: one "Tick" runs the
    // handler twice until the scene's teardown takes this one away.
    scene->Inject(owner);
    Send();
    EXPECT_EQ(Journal(), (Strings{"twice", "twice"}));

    scene->Teardown();
    Journal().clear();
    Send();
    EXPECT_EQ(Journal(), Strings{"twice"});
}

// A scene's components injected into its container live, for their handlers, until it unloads.
TEST_F(ContainerHooksTest, UnloadedSceneDropsAndFreesItsComponents) {
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    // The manager is a singleton shared with other tests, so it is reset at both ends. The scene
    // builder below also captures locals by reference and must not run after this test returns.
    scenes.Reset();
    // Puts scene containers below the project, which is how a scene's components reach the root's
    // dispatcher.
    scenes.SetParentContainer(project);
    std::weak_ptr<Engine::Scene::GameObject> built;
    scenes.RegisterScene("Level", [&](Engine::Scene::Scene& scene) {
        auto object = Engine::Scene::GameObject::Create("Hud");
        std::shared_ptr<Engine::Scene::Component> component = object->AddComponent<SceneCounter>();
        scene.SceneContainer()->Inject(component);
        // Assigned to a weak pointer, so the test can watch the object without extending its life.
        built = object;
    });
    scenes.RegisterScene("Other", nullptr);
    auto kept = project->Instantiate<Counter>("kept");

    scenes.LoadScene("Level");
    Send();
    EXPECT_EQ(Journal(), (Strings{"kept", "scene counter"}));

    scenes.LoadScene("Other");
    loop.Step();
    Journal().clear();
    Send();
    EXPECT_EQ(Journal(), Strings{"kept"});
    EXPECT_EQ(dispatcher->ListenerCount(), 1u);
    EXPECT_TRUE(built.expired());
    scenes.Reset();
}

}  // namespace
