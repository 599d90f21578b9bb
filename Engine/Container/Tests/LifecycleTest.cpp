#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"

using namespace Engine::Container;

namespace Lifecycle {

std::vector<std::string> journal;

// Records each of its lifecycle calls as "<role> <name>".
template <int N>
struct Service : IInitializable, ITickable, ILateTickable, IDisposable, ILateDisposable {
    static inline std::string name = "S" + std::to_string(N);
    void Initialize() override { journal.push_back("init " + name); }
    void Tick() override { journal.push_back("tick " + name); }
    void LateTick() override { journal.push_back("late " + name); }
    void Dispose() override { journal.push_back("dispose " + name); }
    void LateDispose() override { journal.push_back("lateDispose " + name); }
};

// Needs S1 when injected, so S1 is made (and finishes its injection) first.
struct NeedsFirst : IInjectable, IInitializable {
    void Inject(Injector& in) override { in.Get<Service<1>>(); }
    void Initialize() override { journal.push_back("init NeedsFirst"); }
};

struct Failing : IInitializable, ITickable, IDisposable {
    void Initialize() override { throw std::runtime_error("no config"); }
    void Tick() override { journal.push_back("tick Failing"); }
    void Dispose() override { throw std::runtime_error("still busy"); }
};

struct ThrowsOnTick : ITickable {
    void Tick() override { throw std::runtime_error("bad frame"); }
};

// Runs an action on its tick (teardown of its own container, for one).
struct Action : ITickable {
    std::function<void()> action;
    void Tick() override { action(); }
};

struct Module : Installer {
    explicit Module(std::string name) : name(std::move(name)) {}
    std::string name;
    void InstallBindings(Container&) override { journal.push_back("install " + name); }
};

}  // namespace Lifecycle

namespace {

using namespace Lifecycle;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    std::shared_ptr<Container> root = Container::CreateRoot();
    std::shared_ptr<Container> project = root->CreateChild("Project");
};

std::vector<std::string> Take() {
    return std::exchange(journal, {});
}

TEST_F(LifecycleTest, RolesRunInBindingOrderAndTeardownDisposesInReverse) {
    project->Bind<NeedsFirst>().AsSingle().NonLazy();  // made first, makes S1 on the way
    project->Bind<Service<2>>().AsSingle().NonLazy();
    project->Bind<Service<1>>().AsSingle();

    project->ResolveRoots();
    EXPECT_EQ(Take(), (std::vector<std::string>{"init NeedsFirst", "init S2", "init S1"}));

    root->Tick();
    root->LateTick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"tick S2", "tick S1", "late S2", "late S1"}));

    project->Teardown();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"dispose S1", "dispose S2", "lateDispose S1", "lateDispose S2"}));
    root->Tick();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, NothingInitializesOrTicksBeforeResolveRoots) {
    project->Bind<Service<1>>().AsSingle();
    project->Resolve<Service<1>>();
    project->Tick();
    EXPECT_TRUE(journal.empty());

    project->ResolveRoots();
    project->Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"init S1", "tick S1"}));
}

TEST_F(LifecycleTest, ObjectsMadeAfterStartInitializeWhenTheirResolveEnds) {
    project->ResolveRoots();
    project->Bind<Service<1>>().AsSingle();

    project->Resolve<Service<1>>();
    auto injected = project->Instantiate<Service<2>>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"init S1", "init S2"}));

    project->Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"tick S1", "tick S2"}));
}

TEST_F(LifecycleTest, ContainerTicksItsOwnRolesThenItsChildren) {
    auto first = project->CreateChild("First");
    auto second = project->CreateChild("Second");
    second->Bind<Service<3>>().AsSingle().NonLazy();
    first->Bind<Service<2>>().AsSingle().NonLazy();
    project->Bind<Service<1>>().AsSingle().NonLazy();
    for (auto& container : {project, first, second}) container->ResolveRoots();
    Take();

    root->Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"tick S1", "tick S2", "tick S3"}));
}

TEST_F(LifecycleTest, FailingRoleIsLoggedAndTheOthersStillRun) {
    Engine::Log::LogCapture log;
    project->Bind<Failing>().AsSingle().NonLazy();
    project->Bind<ThrowsOnTick>().AsSingle().NonLazy();
    project->Bind<Service<1>>().AsSingle().NonLazy();
    project->ResolveRoots();
    project->Tick();
    project->Teardown();

    // A failed Initialize keeps the object from ticking.
    EXPECT_EQ(Take(), (std::vector<std::string>{"init S1", "tick S1", "dispose S1", "lateDispose S1"}));
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error),
              (std::vector<std::string>{
                  "[Container] Initialize of 'Lifecycle::Failing' failed in container 'Project': no config",
                  "[Container] Tick of 'Lifecycle::ThrowsOnTick' failed in container 'Project': bad frame",
                  "[Container] Dispose of 'Lifecycle::Failing' failed in container 'Project': still busy"}));
}

TEST_F(LifecycleTest, TeardownDuringTickStopsTheRestOfTheFrame) {
    auto scene = project->CreateChild("Level");
    auto action = std::make_shared<Action>();
    action->action = [&] { scene->Teardown(); };
    scene->Inject(action);
    scene->Bind<Service<1>>().AsSingle().NonLazy();
    scene->ResolveRoots();
    Take();

    root->Tick();

    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose S1", "lateDispose S1"}));
}

TEST_F(LifecycleTest, ContainerWhoseLastOwnerGoesDuringItsTickEndsTheTickFirst) {
    auto scene = project->CreateChild("Level");
    auto action = std::make_shared<Action>();
    action->action = [&] { scene.reset(); };
    scene->Inject(action);
    scene->Bind<Service<1>>().AsSingle().NonLazy();
    scene->ResolveRoots();
    Take();

    root->Tick();

    EXPECT_EQ(scene, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"tick S1", "dispose S1", "lateDispose S1"}));
}

TEST_F(LifecycleTest, InstallersRunInOrder) {
    Module first("first");
    project->Install(first);
    project->Install<Module>("second");
    EXPECT_EQ(Take(), (std::vector<std::string>{"install first", "install second"}));
}

}  // namespace

namespace Lifecycle {

// Runs its action when disposed.
struct OnDispose : IDisposable {
    std::function<void()> action;
    void Dispose() override {
        journal.push_back("dispose action");
        action();
    }
};

struct Lazy {
    static inline int made = 0;
    Lazy() { ++made; }
};

}  // namespace Lifecycle

TEST_F(LifecycleTest, ADisposeThatDropsTheContainersLastOwnerLetsTheTeardownFinish) {
    // The scene's only owner is a slot that one of the scene's own objects empties.
    auto scene = std::make_shared<std::shared_ptr<Container>>(project->CreateChild("Level"));
    (*scene)->Bind<Service<1>>().AsSingle().NonLazy();
    auto unload = std::make_shared<OnDispose>();
    unload->action = [scene] { scene->reset(); };
    (*scene)->Inject(unload);
    (*scene)->ResolveRoots();
    std::weak_ptr<Container> watch = *scene;
    unload.reset();
    Take();

    (*scene)->Teardown();

    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose action", "dispose S1", "lateDispose S1"}));
}

TEST_F(LifecycleTest, ADisposeThatDropsASiblingOrResolvesFromItsTornDownContainerIsSafe) {
    Engine::Log::LogCapture log;
    Lazy::made = 0;
    auto sibling = std::make_shared<std::shared_ptr<Container>>(project->CreateChild("Sibling"));
    (*sibling)->Bind<Service<2>>().AsSingle().NonLazy();
    (*sibling)->ResolveRoots();
    auto scene = project->CreateChild("Level");
    scene->Bind<Lazy>().AsSingle();
    std::weak_ptr<Container> self = scene;
    auto action = std::make_shared<OnDispose>();
    action->action = [sibling, self] {
        sibling->reset();  // the sibling's only owner
        if (auto container = self.lock()) (void)container->Resolve<Lazy>();
    };
    scene->Inject(action);
    scene->Bind<Service<1>>().AsSingle().NonLazy();
    scene->ResolveRoots();
    action.reset();
    Take();

    project->Teardown();

    EXPECT_EQ(Lazy::made, 0);  // nothing new is made for a container that is going
    EXPECT_TRUE(sibling->get() == nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose S1", "dispose action", "dispose S2",
                                                "lateDispose S2", "lateDispose S1"}));
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error),
              std::vector<std::string>{"[Container] Dispose of 'Lifecycle::OnDispose' failed in container "
                                       "'Level': Container 'Level' is torn down"});
}
