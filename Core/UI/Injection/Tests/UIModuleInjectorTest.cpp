/*
 * Runs the injector against a real container, scene and pool, while a fake instantiator holds each
 * spawn until the test lets it arrive. That gap lets a test add a duplicate, reject, or destroy
 * objects while a flow is suspended. Finish then delivers what is outstanding and steps the loop
 * until the flow ends. The tests look at three things: the returned module, the root's list, and
 * the number of instantiations asked for.
 */
#include "Core/UI/Injection/UIModuleInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"

namespace {

using Core::UI::UIModuleInjection;
using Engine::Scene::GameObject;
using Engine::Tasks::Task;
using Module = std::shared_ptr<Core::Interface::UI::IUIModule>;

// A module that counts its initializations and runs a hook in each.
class TestModule : public Core::UI::UIModule<> {
public:
    int initializations = 0;
    std::function<void()> onInitialize;

protected:
    // The hook runs inside the injector's own flow, before the module is placed, so a test can
    // change the scene at exactly that point.
    Task<> OnInitialize(Engine::Tasks::CancellationToken) override {
        ++initializations;
        if (onInitialize) onInitialize();
        return Engine::Tasks::CompletedTask();
    }
};

class PayloadInjection final : public UIModuleInjection {
public:
    using UIModuleInjection::UIModuleInjection;
};
// Accepts only a PayloadInjection; the plain injections built by the fixture make its Initialize
// throw.
class TypedModule final : public Core::UI::UIModule<PayloadInjection> {};

// Instances of a key arrive only when the test lets them; "typed" keys carry a TypedModule.
class HeldInstantiator final : public Core::Common::IAssetInstantiator {
public:
    using Source = Engine::Tasks::CompletionSource<std::shared_ptr<GameObject>>;

    Task<std::shared_ptr<GameObject>> InstantiateAsync(const Core::Common::AssetKey& key,
                                                       std::shared_ptr<Engine::Scene::Transform> parent,
                                                       Engine::Scene::Vec3,
                                                       Engine::Scene::Quaternion) override {
        // Counts requests, not arrivals: an unchanged count shows that an instance was reused or
        // that no spawn was started.
        ++made;
        auto source = std::make_shared<Source>();
        pending.push_back({key.RuntimeKey(), parent ? parent->GetGameObject() : nullptr, source});
        return source->Task();
    }
    bool ReleaseInstance(const std::shared_ptr<GameObject>& instance) override {
        Engine::Scene::Destroy(instance);
        return true;
    }
    // Completes the oldest request first. The list must not be empty, since front() has no meaning
    // then.
    void Arrive() {
        auto next = pending.front();
        // Taken off the list before the result is set, because completing the source can let a
        // flow continue and ask for another instance.
        pending.erase(pending.begin());
        auto object = GameObject::CreateUI(next.key, next.parent);
        // The key chooses the component: "typed" gives a TypedModule, "bare" gives no module at
        // all, and other keys give a TestModule.
        if (next.key == "typed")
            object->AddComponent<TypedModule>();
        else if (next.key != "bare")
            object->AddComponent<TestModule>();
        if (prepare) prepare(object);
        next.source->TrySetResult(object);
    }

    struct Pending {
        std::string key;
        std::shared_ptr<GameObject> parent;
        std::shared_ptr<Source> source;
    };
    std::vector<Pending> pending;
    int made = 0;
    // Runs on each instance before it is handed over.
    std::function<void(const std::shared_ptr<GameObject>&)> prepare;
};

// Builds a host with one root, "widgets", and an injector whose pool draws on the held
// instantiator. The shared pointers here also keep host, injector and root alive, so a test about
// destruction has to reset them itself.
class UIModuleInjectorTest : public ::testing::Test {
protected:
    UIModuleInjectorTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Core::Events::ContainerContext::Instance().Setup(*container);
        host = GameObject::CreateUI("Host");
        injector = host->AddComponent<Core::UI::UIModuleInjector>();
        // Replaces the injector's pool, so it comes before the first injection; instances pooled
        // earlier would be left in the old pool.
        injector->UseInstantiator(instantiator);
        root = GameObject::CreateUI("Widgets", host)->AddComponent<Core::UI::UIModuleRoot>();
        root->SetID("widgets");
        injector->SetRoots({root});
    }
    ~UIModuleInjectorTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        container->Teardown();
    }

    // Returns a new object on each call, so whenever a test matches two injections it relies on
    // their equality by value, not on identity.
    static std::shared_ptr<UIModuleInjection> Injection(std::string instance, int order,
                                                        std::string key = "widget",
                                                        std::string rootID = "widgets") {
        return std::make_shared<UIModuleInjection>(Core::Common::AssetKey(std::move(key)), std::move(rootID),
                                                   std::move(instance), order);
    }
    // Lets every instantiation arrive and steps until the task is done.
    Module Finish(const Task<Module>& task) {
        // Requests are drained inside the condition because a flow may ask for an instance only
        // after some steps. A task that does not finish in time fails the expectation.
        EXPECT_TRUE(loop.StepUntil(
            [&] {
                while (!instantiator->pending.empty()) instantiator->Arrive();
                return task.IsCompleted();
            },
            60));
        // Null stands for a failed or cancelled task as well as for one that succeeded with no
        // module.
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const auto& module : root->Injections()) ids.push_back(module->InstanceID());
        return ids;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<HeldInstantiator> instantiator = std::make_shared<HeldInstantiator>();
    std::shared_ptr<GameObject> host;
    std::shared_ptr<Core::UI::UIModuleInjector> injector;
    std::shared_ptr<Core::UI::UIModuleRoot> root;
};

TEST_F(UIModuleInjectorTest, OrdersFiveOneFiveThreeInjectAsOneThreeFiveFiveStable) {
    // Each injection finishes before the next starts. The list grows as first5; one, first5; one,
    // first5, second5; and finally one, three, first5, second5, so the two modules of order 5 keep
    // their arrival order.
    const std::vector<std::pair<std::string, int>> arrivals{
        {"first5", 5}, {"one", 1}, {"second5", 5}, {"three", 3}};
    for (const auto& [id, order] : arrivals)
        ASSERT_NE(Finish(injector->Inject(Injection(id, order))), nullptr);

    EXPECT_EQ(Listed(), (std::vector<std::string>{"one", "three", "first5", "second5"}));
    // The scene must agree with the list: the module at index 0 is sibling 0, and so on up to 3.
    const auto modules = root->Injections();
    for (std::size_t i = 0; i < modules.size(); ++i)
        EXPECT_EQ(modules[i]->GetGameObject()->GetSiblingIndex(), static_cast<int>(i))
            << modules[i]->InstanceID();
    EXPECT_EQ(injector->Get<TestModule>().size(), 4u);
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

TEST_F(UIModuleInjectorTest, ADuplicatePendingInjectionYieldsNothingAndALaterOneReinitializes) {
    // Stays suspended in its spawn, as nothing has arrived yet; its queue entry is what the second
    // call runs into.
    auto first = injector->Inject(Injection("coins", 2));
    auto duplicate = injector->Inject(Injection("coins", 2));  // equal, built separately
    // Complete without a single step: the duplicate is turned away before its flow first suspends,
    // and it gets null rather than a share in the first one's module.
    ASSERT_TRUE(duplicate.IsCompleted());
    EXPECT_EQ(duplicate.Result(), nullptr);
    EXPECT_EQ(instantiator->made, 1);

    auto module = std::dynamic_pointer_cast<TestModule>(Finish(first));
    ASSERT_NE(module, nullptr);
    // The flow drops its queue entry before it returns, so a finished task implies that the
    // injection is no longer pending.
    EXPECT_FALSE(injector->IsPending(*Injection("coins", 2)));

    // Same root and instance id, another order: the module is initialized again and keeps
    // its order; nothing new is spawned.
    auto again = Finish(injector->Inject(Injection("coins", 7)));
    EXPECT_EQ(again, module);
    EXPECT_EQ(module->initializations, 2);
    // Still 2 although the second injection says 7: the path for an existing module only
    // initializes it again and does not sort it anew.
    EXPECT_EQ(module->Order(), 2);
    EXPECT_EQ(instantiator->made, 1);
}

TEST_F(UIModuleInjectorTest, RejectCancelsASpawnAndTakesPlacedModulesBackToThePool) {
    auto injection = Injection("coins", 1);
    auto pending = injector->Inject(injection);
    // An equal injection built separately is enough to find the pending one and cancel it.
    injector->Reject(Injection("coins", 1));
    // Finish still delivers the held instance, so this covers an arrival after the cancellation:
    // the flow must return null and leave the root's list empty.
    EXPECT_EQ(Finish(pending), nullptr);
    EXPECT_TRUE(Listed().empty());

    // The same object can be injected again, because the cancelled flow has removed its queue
    // entry.
    auto module = Finish(injector->Inject(injection));
    ASSERT_NE(module, nullptr);
    injector->Reject(Injection("coins", 1, "widget", "nowhere"));  // no such root
    injector->Reject(Injection("gems", 1));                        // no such instance
    EXPECT_EQ(Listed(), std::vector<std::string>{"coins"});
    // Nothing is pending here, so full equality plays no part: key "other" and order 9 do not
    // match the placed module, yet its instance id in that root does.
    injector->Reject(Injection("coins", 9, "other"));  // instance id alone decides
    EXPECT_TRUE(Listed().empty());
    // Still in existence but inactive, which is how a pooled instance differs from a destroyed
    // one.
    EXPECT_FALSE(std::dynamic_pointer_cast<TestModule>(module)->GetGameObject()->ActiveSelf());

    // The pooled instance comes back for the key instead of a new one.
    const int made = instantiator->made;
    // The root is already empty, so this must leave the pooled instance available for the next
    // injection.
    injector->RejectAll();
    auto reused = Finish(injector->Inject(Injection("coins", 1)));
    EXPECT_EQ(reused, module);
    EXPECT_EQ(instantiator->made, made);
    EXPECT_TRUE(std::dynamic_pointer_cast<TestModule>(reused)->GetGameObject()->ActiveSelf());
}

// One way for an injection to fail after it has found its root. The key decides what the
// instantiator builds, and the error is a part of the expected log message, not the whole of it.
struct FailureCase {
    const char* name;
    std::string key;
    bool validContainer;
    std::string error;
};
// Found by GoogleTest through argument-dependent lookup, so a failing case is reported by name
// instead of as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class UIModuleInjectorFailureTest : public UIModuleInjectorTest,
                                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UIModuleInjectorFailureTest, YieldsNothingLogsAndPoolsTheInstance) {
    const auto& c = GetParam();
    // Done after the fixture has set the context up, so the spawn itself works and the flow fails
    // only at its container check.
    if (!c.validContainer) container->Teardown();
    auto task = injector->Inject(Injection("x", 1, c.key));
    EXPECT_EQ(Finish(task), nullptr);
    EXPECT_TRUE(Listed().empty());
    const auto errors = log.Texts(Engine::Log::Level::Error);
    // Exactly one error: a failure must not be logged again while the instance is being given
    // back.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    EXPECT_FALSE(injector->IsPending(*Injection("x", 1, c.key)));
    // The instance may stay under the root after the failure, but only inactive.
    for (const auto& child : root->GetGameObject()->Children()) EXPECT_FALSE(child->ActiveSelf());
}

// The cases stop at successive points of the flow: "bare" has no module to find, "widget" with the
// container torn down fails the context check, and "typed" passes both and throws from Initialize,
// so its text comes from the exception.
INSTANTIATE_TEST_SUITE_P(
    UIModuleInjector, UIModuleInjectorFailureTest,
    ::testing::Values(FailureCase{"NoModuleOnTheInstance", "bare", true,
                                  "[UIModuleInjection] Pool spawn error for bare"},
                      FailureCase{"WrongInjectionType", "typed", true, "Invalid argument type"},
                      FailureCase{"NoSceneContainer", "widget", false, "Container context is invalid"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIModuleInjectorTest, AMissingRootOrNullInjectionYieldsNothingSilently) {
    auto noRoot = injector->Inject(Injection("x", 1, "widget", "elsewhere"));
    auto none = injector->Inject(nullptr);
    // Both finish synchronously, and no instance is requested, because the null and root checks
    // come ahead of any work with the pool.
    ASSERT_TRUE(noRoot.IsCompleted() && none.IsCompleted());
    EXPECT_EQ(noRoot.Result(), nullptr);
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_EQ(instantiator->made, 0);
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

TEST_F(UIModuleInjectorTest, AnInitializationThatDestroysANeighbourStillPlacesTheModule) {
    // Placed before the prepare hook is set, so the neighbour carries no hook of its own.
    auto neighbour = std::dynamic_pointer_cast<TestModule>(Finish(injector->Inject(Injection("left", 1))));
    ASSERT_NE(neighbour, nullptr);
    // The next module's first initialization destroys the placed neighbour.
    instantiator->prepare = [weak =
                                 std::weak_ptr<GameObject>(neighbour->GetGameObject())](const auto& object) {
        object->template GetComponent<TestModule>()->onInitialize = [weak] {
            if (auto neighbour = weak.lock()) Engine::Scene::DestroyImmediate(neighbour);
        };
    };
    std::weak_ptr<GameObject> watch = neighbour->GetGameObject();
    // Drops the test's own reference, leaving the destroy call in the hook to decide whether the
    // object goes away.
    neighbour.reset();
    auto task = injector->Inject(Injection("right", 2));
    auto placed = Finish(task);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(watch.expired());
    // Placing "right" must cope with a list that still held the destroyed module a moment before.
    EXPECT_EQ(Listed(), std::vector<std::string>{"right"});
}

TEST_F(UIModuleInjectorTest, AnInitializationThatDestroysTheHostYieldsNothing) {
    instantiator->prepare = [weak = std::weak_ptr<GameObject>(host)](const auto& object) {
        object->template GetComponent<TestModule>()->onInitialize = [weak] {
            if (auto host = weak.lock()) Engine::Scene::DestroyImmediate(host);
        };
    };
    // Suspended in the spawn; the host is destroyed later, from inside Initialize, when the
    // instance arrives.
    auto task = injector->Inject(Injection("solo", 1));
    // Only the scene holds the host and its injector now.
    std::weak_ptr<GameObject> watch = host;
    host.reset();
    injector.reset();
    root.reset();
    // The flow resumes although the test has let go of the injector, since it holds a reference to
    // itself until it ends.
    EXPECT_EQ(Finish(task), nullptr);
    loop.Step();
    // Expiry shows that the finished flow leaves no lasting reference to the host.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
