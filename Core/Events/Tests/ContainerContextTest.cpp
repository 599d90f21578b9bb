/*
 * Follows the shared ContainerContext handle from the moment a container is set until that
 * container is gone. In the first test a ContainerHook in a loaded scene sets it; in the second
 * the test calls Setup itself. Objects injected through the handle get their dependencies and have
 * their handlers registered, and without a live container the calls do nothing. The containers
 * form a chain from root, which carries the event layer, through project to the scene containers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/ContainerHook.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/SignalEvent.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "TestEvents.h"

namespace ContextTesting {

using namespace Core::Events;
using EventsTesting::Journal;

// Made outside injection, as a queued action is.
class Action : public Engine::Container::IInjectable, public HandlesEvents<Action> {
public:
    // The pointer stays null until injection, which is how the tests tell whether Inject did
    // anything.
    void Inject(Engine::Container::Injector& in) override { dispatcher = in.Get<EventDispatcher>(); }
    static void DeclareHandlers(HandlerTable<Action>& t) { t.On("Tick", &Action::OnTick); }
    void OnTick() { Journal().push_back("action"); }
    std::shared_ptr<EventDispatcher> dispatcher;
};

class Injected : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    // Writes the object's name, so the Journal shows the order in which the tree was walked.
    void Inject(Engine::Container::Injector&) override { Journal().push_back(Name()); }
};

}  // namespace ContextTesting

namespace {

using namespace ContextTesting;
using Engine::Container::Container;
using Engine::Scene::GameObject;
using Strings = std::vector<std::string>;

class ContainerContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        scenes.Reset();
        // Scene containers get project as their parent, and through it they reach the dispatcher
        // attached to root.
        scenes.SetParentContainer(project);
    }
    void TearDown() override { scenes.Reset(); }

    ContainerContext& context = ContainerContext::Instance();
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    // The order of these three matters: root must exist before the event layer is attached to it
    // and before project is made as its child.
    std::shared_ptr<Container> root = Container::CreateRoot();
    std::shared_ptr<EventDispatcher> dispatcher = AttachEventLayer(*root);
    std::shared_ptr<Container> project = root->CreateChild("Project");
};

TEST_F(ContainerContextTest, HookedSceneContainerServesUntilTheSceneUnloads) {
    // The callback fills the scene while it loads, so the hook has already set the context when
    // LoadScene returns.
    scenes.RegisterScene("Level", [](Engine::Scene::Scene&) {
        GameObject::Create("SceneContext")->AddComponent<ContainerHook>();
    });
    scenes.RegisterScene("Other", nullptr);
    auto level = scenes.LoadScene("Level");
    ASSERT_TRUE(context.IsValid());
    EXPECT_EQ(context.Container(), level->SceneContainer());

    auto action = std::make_shared<Action>();
    context.Inject(action);
    EXPECT_EQ(action->dispatcher, dispatcher);
    // Action was made by hand, so its handler can only have been registered by the Inject call
    // above.
    dispatcher->Dispatch(SignalEvent("Tick"));
    EXPECT_EQ(Journal(), Strings{"action"});

    // Loading this scene unloads Level. The test still holds the level pointer, yet the handle
    // must turn invalid.
    scenes.LoadScene("Other");
    EXPECT_FALSE(context.IsValid());
    EXPECT_EQ(context.Container(), nullptr);
    EXPECT_EQ(dispatcher->ListenerCount(), 0u);  // the action's handler went with the scene

    auto late = std::make_shared<Action>();
    context.Inject(late);
    // Injecting without a live container neither throws nor registers a handler; the object is
    // left as it was.
    EXPECT_EQ(late->dispatcher, nullptr);
    EXPECT_EQ(dispatcher->ListenerCount(), 0u);
}

TEST_F(ContainerContextTest, ObjectTreeIsInjectedComponentByComponentInactiveChildrenIncluded) {
    auto panel = GameObject::Create("Panel");
    panel->AddComponent<Injected>();
    auto child = GameObject::Create("Child", panel);
    child->AddComponent<Injected>();
    // Grandchild sits below the inactive child, so the test also shows that the walk goes on
    // beneath an inactive object.
    child->SetActive(false);
    GameObject::Create("Grandchild", child)->AddComponent<Injected>();

    context.InjectObjectTree(panel);  // the handle names no live container yet
    EXPECT_TRUE(Journal().empty());

    context.Setup(*project);
    context.InjectObjectTree(panel);
    // Parents come before their children.
    EXPECT_EQ(Journal(), (Strings{"Panel", "Child", "Grandchild"}));

    auto other = project->CreateChild("Other");
    context.Setup(*other);
    EXPECT_EQ(context.Container(), other);
    // This was the last strong reference, so project does not keep its child container alive
    // either.
    other.reset();  // the handle does not keep it
    EXPECT_FALSE(context.IsValid());
}

}  // namespace
