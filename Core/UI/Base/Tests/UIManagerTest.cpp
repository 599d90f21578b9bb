/*
 * Checks how a manager answers a request for a view: from its registry of single instances, by
 * exact type, or else by spawning from the pool under the canvas of the asked layer. Tests go
 * through Create, which waits for the request, and then look at the returned view, the pool's
 * stored count and the log. Others drop owners, cancel requests or destroy objects from a
 * callback, and check that views are released or requests give null.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Events/TypeNames.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace {

using namespace UITesting;
using Core::Interface::UI::IUIComponent;
using Core::Interface::UI::UILayer;

// A single-instance view as the loading screens are: it keeps the manager and registers
// itself when injected.
class SelfRegisteringView final : public Core::UI::UIComponent<>,
                                  public Core::Interface::UI::ISingleInstance {
public:
    void Inject(Engine::Container::Injector& injector) override {
        _manager = injector.Get<Core::Interface::UI::IUIManager>();
        _manager->Register(SharedFromThis<Core::UI::UIComponent<>>());
    }

private:
    // A strong hold. If the registry held the view strongly as well, the two would keep each other
    // alive.
    std::shared_ptr<Core::Interface::UI::IUIManager> _manager;
};

class UIManagerTest : public ::testing::Test, public UIFixture {
protected:
    // T is both the type looked up in the registry and the component wanted on a spawned object.
    // Null means that neither gave a view; the default layer is one the fixture has a canvas for.
    template <class T>
    std::shared_ptr<T> Create(const std::string& address, UILayer layer = UILayer::UI,
                              CancellationToken token = {}) {
        auto task = manager->CreateUI<T>(address, layer, token);
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    std::shared_ptr<SingleView> MakeSingle() {
        return Engine::Scene::GameObject::CreateUI("Single")->AddComponent<SingleView>();
    }
    std::size_t Stored(const std::string& address) {
        auto keyPool = pool->Pool().Find(Core::Common::AssetKey(address));
        return keyPool ? keyPool->StoredCount() : 0;
    }
};

TEST_F(UIManagerTest, ARegisteredSingletonIsFoundForItsExactTypeOnly) {
    auto single = MakeSingle();
    manager->Register(single);
    // No template is registered at this address and the overlay layer has no canvas, so a spawn
    // would fail here; getting the instance shows that the registry is asked first.
    EXPECT_EQ(Create<SingleView>("Views/Elsewhere", UILayer::Overlay), single)
        << "address and layer do not matter";
    RegisterView<DerivedSingleView>("Views/Derived");
    auto derived = Create<DerivedSingleView>("Views/Derived");
    EXPECT_NE(derived, nullptr) << "a derived type is spawned from the pool";
    RegisterView<SingleView>("Views/Single");
    // The spawned object carries a SingleView, which satisfies the base type, but the registered
    // instance is passed over because it is filed under SingleView.
    auto base = Create<Core::UI::UIComponent<>>("Views/Single");
    ASSERT_NE(base, nullptr) << "a base type is spawned from the pool";
    EXPECT_NE(base, single);
}

TEST_F(UIManagerTest, ASecondSingletonIsRefusedAndItsUnregisterKeepsTheLiveOne) {
    auto first = MakeSingle();
    auto second = MakeSingle();
    manager->Register(first);
    manager->Register(second);
    EXPECT_TRUE(log.Contains(fmt::format("[UI Manager] singleton instance of {} already exists!",
                                         Core::Events::TypeName(typeid(SingleView)))));
    manager->Unregister(second);  // the refused one hides
    // Unregister goes by instance and not by type alone: passing the refused view leaves the entry
    // of the first.
    EXPECT_EQ(manager->Registered(typeid(SingleView)), first);
    EXPECT_EQ(Create<SingleView>("Views/Single"), first) << "no second copy is spawned";
    manager->Unregister(first);
    EXPECT_EQ(manager->Registered(typeid(SingleView)), nullptr);

    // An instance destroyed without unregistering does not block its successor.
    manager->Register(first);
    // The test still holds the destroyed instance, so the registry must look at whether it is
    // alive, not just whether its handle has expired.
    Engine::Scene::Destroy(first->GetGameObject());
    log.Clear();
    manager->Register(second);
    EXPECT_TRUE(NothingLogged());
    EXPECT_EQ(manager->Registered(typeid(SingleView)), second);
}

TEST_F(UIManagerTest, ARegisteredViewThatKeepsTheManagerIsReleasedWithItsScene) {
    RegisterView<SelfRegisteringView>("Views/Self");
    // Held weakly, so that the expiry checked at the end depends on the other owners alone.
    std::weak_ptr<SelfRegisteringView> view = Create<SelfRegisteringView>("Views/Self", UILayer::None);
    ASSERT_FALSE(view.expired());
    EXPECT_EQ(Create<SelfRegisteringView>("Views/Other"), view.lock()) << "registered at its injection";
    std::weak_ptr<Core::UI::UIManager> weakManager = manager;
    manager.reset();
    pool.reset();
    canvas.reset();
    scenes.Reset();
    container->Teardown();
    container.reset();
    loop.Step();
    EXPECT_TRUE(view.expired()) << "the registry keeps no scene object alive";
    EXPECT_TRUE(weakManager.expired());
}

TEST_F(UIManagerTest, ATemplateWithoutTheComponentIsPooledAndYieldsNothing) {
    RegisterView<SecondView>("Views/Second");
    EXPECT_EQ(Create<SingleView>("Views/Second"), nullptr);
    EXPECT_TRUE(log.Contains(
        fmt::format("UI <{}> not found on path: Views/Second", Core::Events::TypeName(typeid(SingleView)))));
    // The spawned object lacks the asked component but goes back under its address, so the next
    // request finds it there and the count falls from 1 to 0.
    EXPECT_EQ(Stored("Views/Second"), 1u);
    auto view = Create<TestView>("Views/Second");
    ASSERT_NE(view, nullptr) << "a derived view passes";
    EXPECT_EQ(Stored("Views/Second"), 0u) << "the pooled object is handed out again";
}

TEST_F(UIManagerTest, ASpawnedViewIsInactiveUnderItsCanvasInjectedAndReused) {
    RegisterView<TestView>("Views/Test");
    auto view = Create<TestView>("Views/Test");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->GetGameObject()->GetTransform()->Parent(), canvas->Owner().GetTransform());
    EXPECT_EQ(manager->GetCanvasTransform(UILayer::UI), canvas->Owner().GetRectTransform());
    EXPECT_EQ(manager->GetCanvasTransform(UILayer::Overlay), nullptr);
    manager->RemoveUI(view);
    EXPECT_EQ(Stored("Views/Test"), 1u);
    EXPECT_EQ(Create<TestView>("Views/Test"), view);
}

TEST_F(UIManagerTest, MissingCanvasesTemplatesAndPoolsAreLoggedAndYieldNull) {
    RegisterView<TestView>("Views/Test");
    EXPECT_EQ(Create<TestView>("Views/Test", UILayer::Overlay), nullptr);
    EXPECT_TRUE(log.Contains("Pool spawn: Overlay Canvas is NULL!"));
    auto free = Create<TestView>("Views/Test", UILayer::None);
    ASSERT_NE(free, nullptr) << "no canvas is needed without a layer";
    EXPECT_EQ(free->GetGameObject()->GetTransform()->Parent(), nullptr);

    EXPECT_EQ(Create<TestView>("Views/Unknown"), nullptr);
    // One error for the missing overlay canvas and one for the unknown address; the spawn without
    // a layer added none.
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 2u);

    manager->Clear();
    log.Clear();
    EXPECT_EQ(Create<TestView>("Views/Test"), nullptr) << "between scenes nothing is spawned";
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u);
    EXPECT_EQ(manager->GetCanvasTransform(UILayer::UI), nullptr);
}

TEST_F(UIManagerTest, ACancelledRequestYieldsNullQuietlyAndLeavesNothingOut) {
    RegisterView<TestView>("Views/Test");
    Engine::Tasks::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(Create<TestView>("Views/Test", UILayer::UI, cancelled.Token()), nullptr);
    // Without the cancellation this layer would log its missing canvas, so the empty log shows
    // that a cancelled request skips that report.
    EXPECT_EQ(Create<TestView>("Views/Test", UILayer::Overlay, cancelled.Token()), nullptr);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(UIManagerTest, ThePoolAsOnlyOwnerSurvivesAViewDestroyingItsNeighbourAndThePool) {
    RegisterView<TestView>("Views/Test");
    std::weak_ptr<TestView> first = Create<TestView>("Views/Test");
    std::weak_ptr<TestView> second = Create<TestView>("Views/Test");
    ASSERT_FALSE(first.expired());
    ASSERT_FALSE(second.expired());
    auto model = std::make_shared<TestModel>("Views/Test");
    auto neighbourModel = std::make_shared<TestModel>("Views/Test");
    {
        auto view = second.lock();
        // Keeps the neighbour's show unfinished, so that it is destroyed in the middle of a phase
        // and its ShowCompletion ends cancelled.
        view->holdShow = true;
        ASSERT_TRUE(Finish(view->Initialize(neighbourModel)));
        view->Show().Forget();
    }
    std::weak_ptr<Core::UI::UIPool> weakPool = pool;
    pool.reset();
    {
        auto view = first.lock();
        // Runs within the first view's own show and destroys first the neighbour, then the pool's
        // object, which takes the running view with it. Both captures are weak, so the callback
        // keeps neither alive.
        view->onShowCompletion = [second, weakPool] {
            if (auto neighbour = second.lock()) Engine::Scene::Destroy(neighbour->GetGameObject());
            if (auto owner = weakPool.lock()) Engine::Scene::Destroy(owner->GetGameObject());
        };
        ASSERT_TRUE(Finish(view->Initialize(model)));
        auto show = view->Show();
        ASSERT_TRUE(Finish(show));
    }
    loop.StepFrames(2);
    EXPECT_TRUE(neighbourModel->ShowCompletion().IsCanceled());
    EXPECT_TRUE(model->HideCompletion().IsCanceled()) << "its own object went with the pool's";
    EXPECT_EQ(manager->Pool(), nullptr);
    // The view is already destroyed here and the handle may be null; the call has to accept
    // either.
    manager->RemoveUI(std::static_pointer_cast<IUIComponent>(first.lock()));
    EXPECT_EQ(Create<TestView>("Views/Test"), nullptr);
}

}  // namespace
