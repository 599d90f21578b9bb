#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"

using namespace Engine::Container;

namespace Hooks {

std::vector<std::string> journal;

// Stands in for the event layer's contract of an object with handlers.
struct IEventHandlerOwner {
    virtual ~IEventHandlerOwner() = default;
    virtual std::string HandlerName() const = 0;
};

// The registrations that one container made, kept in the container as the event layer would.
struct Registrations {
    std::vector<std::string> names;
    ~Registrations() { journal.push_back("registrations dropped"); }
};

struct Dispatcher {
    std::vector<std::string> live;
};

// Registers what each injected owner handles and removes a container's registrations at its
// teardown: the shape of the event layer's two hooks.
void InstallEventLayer(Container& root, Dispatcher& dispatcher) {
    root.AddPostInjectHook([&dispatcher](Container& injecting, const InjectedObject& object) {
        auto owner = object.As<IEventHandlerOwner>();
        if (!owner) return;
        auto name = injecting.ContextId() + ":" + owner->HandlerName();
        dispatcher.live.push_back(name);
        injecting.Extension<Registrations>().names.push_back(name);
    });
    root.AddTeardownHook([&dispatcher](Container& tornDown) {
        for (auto& name : tornDown.Extension<Registrations>().names) std::erase(dispatcher.live, name);
    });
}

struct Owner : IEventHandlerOwner {
    std::string HandlerName() const override { return "Owner"; }
};

struct Plain {};

struct Component {
    virtual ~Component() = default;
};
struct Label : Component, IInjectable, IEventHandlerOwner {
    void Inject(Injector&) override {}
    std::string HandlerName() const override { return "Label"; }
};
// Not injectable: handed over as a Component, it is known only as a Component.
struct Widget : Component, IEventHandlerOwner {
    std::string HandlerName() const override { return "Widget"; }
};

struct Ordered : IInjectable, IInitializable, IDisposable {
    void Inject(Injector&) override { journal.push_back("inject"); }
    void Initialize() override { journal.push_back("initialize"); }
    void Dispose() override { journal.push_back("dispose"); }
};

}  // namespace Hooks

namespace {

using namespace Hooks;

class HookTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        InstallEventLayer(*root, dispatcher);
    }
    Dispatcher dispatcher;
    std::shared_ptr<Container> root = Container::CreateRoot();
    std::shared_ptr<Container> project = root->CreateChild("Project");
};

TEST_F(HookTest, ParentHooksRegisterChildInjectionsAndTeardownRemovesThem) {
    project->Bind<Owner>().AsSingle().NonLazy();
    project->ResolveRoots();
    auto scene = project->CreateChild("Level");
    scene->Instantiate<Label>();
    scene->Instantiate<Plain>();
    EXPECT_EQ(dispatcher.live, (std::vector<std::string>{"Project:Owner", "Level:Label"}));

    scene->Teardown();
    EXPECT_EQ(dispatcher.live, std::vector<std::string>{"Project:Owner"});
    EXPECT_EQ(journal, std::vector<std::string>{"registrations dropped"});

    project->Teardown();
    EXPECT_TRUE(dispatcher.live.empty());
}

TEST_F(HookTest, HookRunsAfterInjectBeforeInitializeAndTeardownHookAfterDispose) {
    project->AddPostInjectHook([](Container&, const InjectedObject&) { journal.push_back("hook"); });
    project->AddTeardownHook([](Container&) { journal.push_back("teardown hook"); });
    project->Bind<Ordered>().AsSingle().NonLazy();
    project->ResolveRoots();
    project->Teardown();

    EXPECT_EQ(journal, (std::vector<std::string>{"inject", "hook", "initialize", "dispose", "teardown hook",
                                                 "registrations dropped"}));
}

TEST_F(HookTest, TeardownHooksRunForTheTornDownContainerOwnFirstThenParents) {
    root->AddTeardownHook([](Container& c) { journal.push_back("root saw " + c.ContextId()); });
    project->AddTeardownHook([](Container& c) { journal.push_back("project saw " + c.ContextId()); });
    auto scene = project->CreateChild("Level");
    scene->AddTeardownHook([](Container& c) { journal.push_back("scene saw " + c.ContextId()); });

    project->Teardown();

    EXPECT_EQ(journal, (std::vector<std::string>{"scene saw Level", "project saw Level", "root saw Level",
                                                 "registrations dropped", "project saw Project",
                                                 "root saw Project", "registrations dropped"}));
}

TEST_F(HookTest, ChildHooksDoNotApplyToTheParent) {
    int calls = 0;
    auto scene = project->CreateChild("Level");
    scene->AddPostInjectHook([&](Container&, const InjectedObject&) { ++calls; });
    project->Instantiate<Plain>();
    scene->Instantiate<Plain>();
    EXPECT_EQ(calls, 1);
}

TEST_F(HookTest, HooksAndExtensionsAreDroppedAtTeardown) {
    auto token = std::make_shared<int>(0);
    project->AddPostInjectHook([token](Container&, const InjectedObject&) {});
    project->AddTeardownHook([token](Container&) {});
    project->Extension<Registrations>();
    EXPECT_EQ(token.use_count(), 3);

    project->Teardown();

    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"registrations dropped"});
}

TEST_F(HookTest, InjectedObjectAnswersByBoundTypeOrByDynamicTypeWhenInjectable) {
    struct Seen {
        std::string type;
        bool owner;
        bool component;
    };
    std::vector<Seen> seen;
    project->AddPostInjectHook([&](Container&, const InjectedObject& object) {
        seen.push_back({Engine::Container::detail::TypeName(object.Type()),
                        object.As<IEventHandlerOwner>() != nullptr, object.As<Component>() != nullptr});
    });

    project->Inject(std::make_shared<Owner>());
    project->Inject(std::shared_ptr<Component>(std::make_shared<Label>()));
    project->Inject(std::shared_ptr<Component>(std::make_shared<Widget>()));
    project->Inject(std::make_shared<Widget>());
    project->Inject(std::make_shared<Plain>());

    ASSERT_EQ(seen.size(), 5u);
    struct Expected {
        const char* type;
        bool owner;
        bool component;
    };
    const Expected expected[] = {{"Hooks::Owner", true, false},
                                 {"Hooks::Component", true, true},
                                 {"Hooks::Component", false, true},
                                 {"Hooks::Widget", true, true},
                                 {"Hooks::Plain", false, false}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].type, expected[i].type);
        EXPECT_EQ(seen[i].owner, expected[i].owner);
        EXPECT_EQ(seen[i].component, expected[i].component);
    }
}

TEST_F(HookTest, AsPointsIntoTheSameObject) {
    std::shared_ptr<IEventHandlerOwner> found;
    project->AddPostInjectHook(
        [&](Container&, const InjectedObject& object) { found = object.As<IEventHandlerOwner>(); });
    auto label = std::make_shared<Label>();
    project->Inject(std::shared_ptr<Component>(label));
    EXPECT_EQ(found.get(), static_cast<IEventHandlerOwner*>(label.get()));

    auto owner = std::make_shared<Owner>();
    project->Inject(owner);
    EXPECT_EQ(found, owner);
}

TEST_F(HookTest, FailingTeardownHookIsLoggedAndTeardownCompletes) {
    Engine::Log::LogCapture log;
    project->AddTeardownHook([](Container&) { throw std::runtime_error("dispatcher gone"); });
    project->Bind<Ordered>().AsSingle().NonLazy();
    project->ResolveRoots();

    project->Teardown();

    EXPECT_TRUE(project->IsTornDown());
    EXPECT_EQ(
        log.Texts(Engine::Log::Level::Error),
        std::vector<std::string>{"[Container] Teardown hook failed in container 'Project': dispatcher gone"});
}

}  // namespace
