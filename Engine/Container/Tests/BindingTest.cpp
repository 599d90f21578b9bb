#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Container/Container.h"

using namespace Engine::Container;

namespace Bindings {

struct IReader {
    virtual ~IReader() = default;
    virtual int Read() = 0;
};

struct IWriter {
    virtual ~IWriter() = default;
};

int made = 0;

struct Store : IReader, IWriter {
    Store() { ++made; }
    int value = 7;
    int Read() override { return value; }
};

struct Camera {
    explicit Camera(std::string name = "") : name(std::move(name)) {}
    std::string name;
};

struct Plugin : IReader {
    explicit Plugin(int value = 0) : value(value) {}
    int value;
    int Read() override { return value; }
};

// Made by a factory; the container still injects it.
struct Labelled : IInjectable {
    explicit Labelled(std::string label) : label(std::move(label)) {}
    std::string label;
    std::shared_ptr<Camera> camera;
    void Inject(Injector& in) override { camera = in.Get<Camera>(); }
};

struct Needy : IInjectable {
    void Inject(Injector& in) override { in.Get<IWriter>(); }
};

}  // namespace Bindings

namespace {

using namespace Bindings;

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override { made = 0; }
    std::shared_ptr<Container> root = Container::CreateRoot();
    std::shared_ptr<Container> project = root->CreateChild("Project");
};

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContainerException& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(BindingTest, TwoInterfacesOfOneSingleResolveToTheSameObject) {
    project->Bind<IReader, IWriter, Store>().To<Store>().AsSingle();

    auto reader = project->Resolve<IReader>();
    auto writer = project->Resolve<IWriter>();
    auto store = project->Resolve<Store>();

    EXPECT_EQ(made, 1);
    EXPECT_EQ(reader.get(), static_cast<IReader*>(store.get()));
    EXPECT_EQ(writer.get(), static_cast<IWriter*>(store.get()));
    EXPECT_EQ(project->Resolve<IReader>(), reader);
}

TEST_F(BindingTest, SinglesOfOneClassShareTheirObjectAcrossStatementsButNotAcrossIds) {
    project->Bind<IReader>().To<Store>().AsSingle();
    project->Bind<IWriter>().To<Store>().AsSingle();
    project->Bind<Store>().WithId("Backup").AsSingle();

    auto reader = project->Resolve<IReader>();
    EXPECT_EQ(static_cast<Store*>(reader.get()), static_cast<Store*>(project->Resolve<IWriter>().get()));
    EXPECT_NE(project->Resolve<Store>("Backup").get(), static_cast<Store*>(reader.get()));
    EXPECT_EQ(made, 2);
}

TEST_F(BindingTest, LazySingleIsMadeOnFirstResolveEagerOneByResolveRoots) {
    project->Bind<Store>().AsSingle();
    project->Bind<Plugin>().AsSingle().NonLazy();
    project->Bind<Camera>().AsSingle().NonLazy();
    EXPECT_EQ(made, 0);

    project->ResolveRoots();
    EXPECT_EQ(made, 0);  // only the eager ones (Plugin, Camera) exist now

    project->Resolve<Store>();
    EXPECT_EQ(made, 1);

    // Eager bindings added after the roots were resolved are made at once.
    project->Bind<IWriter>().To<Store>().WithId("Late").AsSingle().NonLazy();
    EXPECT_EQ(made, 2);
}

TEST_F(BindingTest, EagerSinglesAreMadeInBindingOrder) {
    std::vector<std::string> order;
    project->Bind<Camera>()
        .FromFactory([&](Container&) {
            order.push_back("camera");
            return std::make_shared<Camera>();
        })
        .AsSingle()
        .NonLazy();
    project->Bind<Plugin>()
        .FromFactory([&](Container&) {
            order.push_back("plugin");
            return std::make_shared<Plugin>();
        })
        .AsSingle()
        .NonLazy();

    project->ResolveRoots();

    EXPECT_EQ(order, (std::vector<std::string>{"camera", "plugin"}));
}

TEST_F(BindingTest, IdentifierBindingsAreSeparateFromTheUnnamedOne) {
    project->Bind<Camera>().WithId("CameraUI").FromInstance(std::make_shared<Camera>("ui"));
    project->Bind<Camera>().WithId("CameraMain").FromInstance(std::make_shared<Camera>("main"));

    EXPECT_EQ(project->Resolve<Camera>("CameraUI")->name, "ui");
    EXPECT_EQ(project->Resolve<Camera>("CameraMain")->name, "main");
    EXPECT_EQ(project->TryResolve<Camera>(), nullptr);
    EXPECT_FALSE(project->HasBinding<Camera>());
    EXPECT_TRUE(project->HasBinding<Camera>("CameraUI"));
    EXPECT_EQ(
        ErrorOf([&] { project->Resolve<Camera>("CameraTop"); }),
        "Unable to resolve 'Bindings::Camera' with id 'CameraTop' in container 'Project' or its parents");
}

TEST_F(BindingTest, InstanceBindingYieldsTheGivenObject) {
    auto camera = std::make_shared<Camera>("given");
    project->Bind<Camera>().FromInstance(camera);
    EXPECT_EQ(project->Resolve<Camera>(), camera);
    EXPECT_EQ(ErrorOf([&] { project->Bind<Camera>().FromInstance(nullptr); }),
              "The instance bound as 'Bindings::Camera' is null");
}

TEST_F(BindingTest, FactoryBindingsRunOnceAsSingleAndOnEveryResolveAsTransient) {
    int calls = 0;
    project->Bind<Camera>().FromInstance(std::make_shared<Camera>("main"));
    project->Bind<Labelled>()
        .FromFactory([&](Container&) {
            ++calls;
            return std::make_shared<Labelled>("one");
        })
        .AsSingle();
    project->Bind<Labelled>()
        .WithId("each")
        .FromFactory([&](Container&) {
            ++calls;
            return std::make_shared<Labelled>("many");
        })
        .AsTransient();

    auto single = project->Resolve<Labelled>();
    EXPECT_EQ(project->Resolve<Labelled>(), single);
    EXPECT_EQ(single->camera->name, "main");  // the factory's object is injected
    auto a = project->Resolve<Labelled>("each");
    auto b = project->Resolve<Labelled>("each");
    EXPECT_NE(a, b);
    EXPECT_NE(b->camera, nullptr);
    EXPECT_EQ(calls, 3);
}

TEST_F(BindingTest, DefaultTransientMakesAFreshObjectEachTime) {
    project->Bind<IReader>().To<Store>().AsTransient();
    EXPECT_NE(project->Resolve<IReader>(), project->Resolve<IReader>());
    EXPECT_EQ(made, 2);
}

TEST_F(BindingTest, IfNotBoundSkipsOnlyTheContractsThisContainerAlreadyBinds) {
    root->Bind<IReader>().To<Plugin>().AsSingle();
    project->Bind<IWriter>().FromInstance(std::make_shared<Store>());
    project->Bind<IReader, IWriter>().To<Store>().IfNotBound().AsSingle();
    project->Bind<IReader>().To<Plugin>().IfNotBound().AsSingle();

    // The parent's IReader does not count; the project's first IWriter stays the only one.
    auto reader = project->Resolve<IReader>();
    EXPECT_NE(dynamic_cast<Store*>(reader.get()), nullptr);
    EXPECT_EQ(project->ResolveAll<IWriter>().size(), 1u);
    EXPECT_EQ(project->ResolveAll<IReader>().size(), 2u);  // the root's and the project's
}

TEST_F(BindingTest, ResolveAllListsParentsFirstThenBindingOrder) {
    root->Bind<IReader>().FromInstance(std::make_shared<Plugin>(1));
    project->Bind<IReader>().FromInstance(std::make_shared<Plugin>(3));
    project->Bind<IReader>()
        .To<Plugin>()
        .FromFactory([](Container&) { return std::make_shared<Plugin>(4); })
        .AsSingle();
    root->Bind<IReader>().FromInstance(std::make_shared<Plugin>(2));
    project->Bind<IReader>().WithId("Other").FromInstance(std::make_shared<Plugin>(99));
    auto scene = project->CreateChild("Level");
    scene->Bind<IReader>().FromInstance(std::make_shared<Plugin>(5));

    std::vector<int> values;
    for (auto& reader : scene->ResolveAll<IReader>()) values.push_back(reader->Read());

    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(project->ResolveAll<IReader>("Other").size(), 1u);
    EXPECT_TRUE(project->ResolveAll<IWriter>().empty());
}

TEST_F(BindingTest, ResolvingOneOfSeveralBindingsIsAnError) {
    project->Bind<IReader>().FromInstance(std::make_shared<Plugin>(1));
    project->Bind<IReader>().FromInstance(std::make_shared<Plugin>(2));
    EXPECT_EQ(ErrorOf([&] { project->Resolve<IReader>(); }),
              "Found 2 bindings of 'Bindings::IReader' in container 'Project' where one was expected");
}

TEST_F(BindingTest, MissingBindingErrorNamesTypeContainerAndTarget) {
    EXPECT_EQ(ErrorOf([&] { project->Resolve<IReader>(); }),
              "Unable to resolve 'Bindings::IReader' in container 'Project' or its parents");
    EXPECT_EQ(project->TryResolve<IReader>(), nullptr);

    auto scene = project->CreateChild("Level");
    EXPECT_EQ(ErrorOf([&] { scene->Instantiate<Needy>(); }),
              "Unable to resolve 'Bindings::IWriter' in container 'Level' or its parents while injecting "
              "'Bindings::Needy'");
}

TEST_F(BindingTest, FactoryThatNeedsItsOwnObjectIsACircularDependency) {
    project->Bind<Camera>()
        .FromFactory([](Container& c) {
            c.Resolve<Camera>();
            return std::make_shared<Camera>();
        })
        .AsSingle();
    project->Bind<Plugin>().FromFactory([](Container&) { return std::shared_ptr<Plugin>(); }).AsSingle();

    EXPECT_EQ(ErrorOf([&] { project->Resolve<Camera>(); }),
              "Circular dependency: 'Bindings::Camera' is needed while it is being made");
    EXPECT_EQ(ErrorOf([&] { project->Resolve<Plugin>(); }),
              "The factory of 'Bindings::Plugin' returned null");
    // A failed make leaves the binding usable for a later attempt, which fails the same way.
    EXPECT_EQ(ErrorOf([&] { project->Resolve<Camera>(); }),
              "Circular dependency: 'Bindings::Camera' is needed while it is being made");
}

TEST_F(BindingTest, RuntimeTypedInstanceIsResolvedByItsContracts) {
    auto store = std::make_shared<Store>();
    project->BindInstance(typeid(IReader), std::static_pointer_cast<IReader>(store));
    project->BindInstance(typeid(IWriter), std::static_pointer_cast<IWriter>(store), "Saved");

    EXPECT_EQ(project->Resolve<IReader>()->Read(), 7);
    EXPECT_EQ(project->Resolve<IWriter>("Saved").get(), static_cast<IWriter*>(store.get()));
    EXPECT_FALSE(project->HasBinding<IWriter>());
}

}  // namespace
