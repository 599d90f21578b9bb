#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Container/Container.h"

using namespace Engine::Container;

namespace {

std::vector<std::string> journal;

struct IClock {
    virtual ~IClock() = default;
};

struct Clock : IClock {};

// Tells the journal when it is disposed, under the name of the container that made it.
struct Recorder : IDisposable, IInjectable {
    std::string name;
    void Inject(Injector& in) override { name = in.Source().ContextId(); }
    void Dispose() override { journal.push_back("dispose " + name); }
};

struct NeedsClock : IInjectable {
    std::shared_ptr<IClock> clock;
    void Inject(Injector& in) override { clock = in.TryGet<IClock>(); }
};

class ContainerTreeTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ContainerTreeTest, ContextIdsFollowTheTree) {
    auto root = Container::CreateRoot();
    auto project = root->CreateChild("Project");
    auto scene = project->CreateChild("Level");
    auto sub = scene->CreateSubContainer();
    auto subSub = sub->CreateSubContainer();

    EXPECT_EQ(root->ContextId(), "Static");
    EXPECT_EQ(project->ContextId(), "Project");
    EXPECT_EQ(scene->ContextId(), "Level");
    EXPECT_EQ(sub->ContextId(), "Level_Sub");
    EXPECT_EQ(subSub->ContextId(), "Level_Sub_Sub");
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(sub->Parent(), scene.get());
}

TEST_F(ContainerTreeTest, ChildResolvesFromItsParentAndShadowsIt) {
    auto root = Container::CreateRoot();
    auto project = root->CreateChild("Project");
    auto scene = project->CreateChild("Level");
    root->Bind<IClock>().To<Clock>().AsSingle();

    auto fromRoot = root->Resolve<IClock>();
    EXPECT_EQ(scene->Resolve<IClock>(), fromRoot);
    EXPECT_TRUE(scene->HasBinding<IClock>());

    project->Bind<IClock>().To<Clock>().AsSingle();
    auto fromProject = project->Resolve<IClock>();
    EXPECT_NE(fromProject, fromRoot);
    EXPECT_EQ(scene->Resolve<IClock>(), fromProject);
    EXPECT_EQ(root->Resolve<IClock>(), fromRoot);
}

TEST_F(ContainerTreeTest, ParentBindingIsInjectedAndOwnedByTheParent) {
    auto root = Container::CreateRoot();
    auto scene = root->CreateChild("Level");
    root->Bind<NeedsClock>().AsSingle();
    root->Bind<Recorder>().AsSingle();
    scene->Bind<IClock>().To<Clock>().AsSingle();

    // Made through the child, but from the parent's bindings only: the child's clock is not visible.
    EXPECT_EQ(scene->Resolve<NeedsClock>()->clock, nullptr);
    EXPECT_EQ(scene->Resolve<Recorder>()->name, "Static");

    scene->Teardown();
    EXPECT_TRUE(journal.empty());
    root->Teardown();
    EXPECT_EQ(journal, std::vector<std::string>{"dispose Static"});
}

TEST_F(ContainerTreeTest, TearingDownAParentTearsDownItsChildrenFirst) {
    auto root = Container::CreateRoot();
    auto project = root->CreateChild("Project");
    auto first = project->CreateChild("First");
    auto second = project->CreateChild("Second");
    for (auto& container : {project, first, second}) {
        container->Bind<Recorder>().AsSingle();
        container->Resolve<Recorder>();
    }

    project->Teardown();

    EXPECT_EQ(journal, (std::vector<std::string>{"dispose Second", "dispose First", "dispose Project"}));
    EXPECT_TRUE(first->IsTornDown());
    EXPECT_TRUE(second->IsTornDown());
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_FALSE(root->IsTornDown());
}

TEST_F(ContainerTreeTest, DroppingTheLastReferenceTearsTheContainerDown) {
    auto root = Container::CreateRoot();
    auto scene = root->CreateChild("Level");
    scene->Bind<Recorder>().AsSingle();
    std::weak_ptr<Recorder> recorder = scene->Resolve<Recorder>();

    scene.reset();

    EXPECT_EQ(journal, std::vector<std::string>{"dispose Level"});
    EXPECT_TRUE(recorder.expired());
    // The parent forgot the child: its own teardown disposes nothing more.
    root->Teardown();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ContainerTreeTest, ChildKeepsItsParentAlive) {
    auto root = Container::CreateRoot();
    root->Bind<IClock>().To<Clock>().AsSingle();
    auto scene = root->CreateChild("Level");
    root.reset();

    EXPECT_NE(scene->Resolve<IClock>(), nullptr);
}

TEST_F(ContainerTreeTest, TornDownContainerRefusesUse) {
    auto root = Container::CreateRoot();
    auto scene = root->CreateChild("Level");
    root->Bind<IClock>().To<Clock>().AsSingle();
    scene->Teardown();
    scene->Teardown();  // a second call does nothing

    EXPECT_TRUE(scene->IsTornDown());
    EXPECT_EQ(scene->TryResolve<IClock>(), nullptr);
    EXPECT_TRUE(scene->ResolveAll<IClock>().empty());
    try {
        scene->Resolve<IClock>();
        FAIL() << "resolved from a torn-down container";
    } catch (const ContainerException& error) {
        EXPECT_STREQ(error.what(), "Container 'Level' is torn down");
    }
    EXPECT_THROW(scene->Bind<Clock>().AsSingle(), ContainerException);
    EXPECT_THROW(scene->CreateChild("Other"), ContainerException);
    EXPECT_THROW(scene->Inject(std::make_shared<Clock>()), ContainerException);
    scene->Tick();  // nothing to tick, no failure
}

}  // namespace
