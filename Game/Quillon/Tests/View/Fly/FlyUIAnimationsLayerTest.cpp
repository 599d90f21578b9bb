#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Fly/IFlySystem.h"
#include "Core/Lerp/AnimationTargetPoint.h"
#include "Core/UI/Windows/OverlayEvent.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayer.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerInjection.h"
#include "Game/Quillon/View/Fly/IFlyBoardPositions.h"
#include "Game/Quillon/View/Fly/QuillonFlyAnimator.h"

namespace {

using namespace Game::Quillon;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using TargetPtr = Core::Fly::IFlySystem::TargetPtr;

// The fixture's catalog entries and the configs in MakeLayer must use the same keys, or a config's
// reference finds no template.
const std::string StarGuid = "f1f10000000040000000000000000001";
const std::string CoinGuid = "f1f10000000040000000000000000002";

// Flights that end when the test says so; each call is noted.
class HeldFlySystem final : public Core::Fly::IFlySystem {
public:
    // Holds what one Play call received, plus the source that ends it. The token callback in Play
    // shares `done`, so a test that copies it can still settle the flight after the record is
    // erased.
    struct Flight {
        ObjectPtr instance;
        Vec3 from;
        TargetPtr to;
        int index = -1;
        Token token;
        std::shared_ptr<Engine::Tasks::CompletionSource<>> done;
    };

    // The one overload that records a flight. The caller gets Land's task and not the source's
    // own, so the landing hook runs before the caller's await resumes. The hook is copied here,
    // which means a test must set onLanding before the flight starts.
    Task Play(ObjectPtr instance, TargetPtr from, TargetPtr to, Core::Fly::FlyProcessorList, int index,
              Token token) override {
        auto done = std::make_shared<Engine::Tasks::CompletionSource<>>();
        // The start is read at the call and stored as plain numbers. Target positions are
        // two-dimensional, so z is filled with 0.
        const Engine::Scene::Vec2 start = from->Position();
        flights.push_back({std::move(instance), {start.x, start.y, 0.f}, std::move(to), index, token, done});
        // Ties the flight to the caller's token: canceling it ends the awaited task as canceled.
        // The destroy test depends on this, since nothing else there settles the flight.
        token.Register([done] { done->TrySetCanceled(); });
        return Land(done->Task(), onLanding);
    }
    Task Play(ObjectPtr, TargetPtr, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, TargetPtr, TargetPtr, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, TargetPtr, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, Vec3, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, Vec3, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, NodePtr, NodePtr, Core::Fly::FlyProcessorList, int, Token) override {
        return Unused();
    }
    Task Play(ObjectPtr, NodePtr, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, NodePtr, NodePtr, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, NodePtr, const std::string&, int, Token) override { return Unused(); }

    std::vector<Flight> flights;
    // Runs inside the flight, after it landed.
    std::function<void()> onLanding;

private:
    // Both arguments are taken by value so that they live in the coroutine frame after Play has
    // returned. If the flight fails or is canceled, co_await throws and the hook is skipped.
    static Task Land(Task flight, std::function<void()> hook) {
        co_await flight;
        if (hook) hook();
    }
    // This is no coroutine, so the exception leaves at the call itself and isn't stored in a task.
    // A layer that switched to another overload would show up at once.
    static Task Unused() { throw std::logic_error("not the layer's overload"); }
};

// Spreads cells two units apart, so a cell can't be mistaken for its world position: cell (1, 2)
// becomes (2, 4, 0).
class Board final : public IFlyBoardPositions {
public:
    Vec3 GetWorldPosition(Engine::Scene::Vec2Int cell) const override {
        return {cell.x * 2.f, cell.y * 2.f, 0.f};
    }
};

// Takes the overlay's place as the listener for injection requests. It keeps them without carrying
// them out, so START_GAME alone never produces a layer in these tests.
class OverlayRequests final : public Core::Events::HandlesEvents<OverlayRequests> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<OverlayRequests>& t) {
        t.On(Core::UI::OverlayEvent::INJECT, &OverlayRequests::OnInject);
    }
    void Inject(Engine::Container::Injector&) {}
    void OnInject(const Core::UI::OverlayEvent& event) { injections.push_back(event.Injection()); }
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> injections;
};

class FlyUIAnimationsLayerTest : public ::testing::Test {
protected:
    // All bindings come before ResolveRoots, which is where the NonLazy animator is due to be
    // created. The request recorder is injected before any test dispatches an event, so it hears
    // the first START_GAME.
    FlyUIAnimationsLayerTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().Reset();
        auto& templates = Engine::Scene::TemplateRegistry::Instance();
        templates.Clear();
        templates.Register("Fly/Star", [] { return GameObject::CreateUI("Star"); });
        templates.Register("Fly/Coin", [] { return GameObject::CreateUI("Coin"); });
        Engine::Assets::AssetSystem::Instance().AddLocator(std::make_shared<Engine::Assets::Catalog>(
            "catalog", "",
            std::vector<Engine::Assets::CatalogEntry>{{StarGuid, "Fly/Star", "template", "star"},
                                                      {CoinGuid, "Fly/Coin", "template", "coin"}}));
        dispatcher = Core::Events::AttachEventLayer(*container);
        container->Bind<Core::Fly::IFlySystem>().FromInstance(flySystem);
        container->Bind<IFlyBoardPositions>().FromInstance(std::make_shared<Board>());
        container->Bind<QuillonFlyAnimator>().AsSingle().NonLazy();
        container->ResolveRoots();
        container->Inject(requests);
        animator = container->Resolve<QuillonFlyAnimator>();
    }
    ~FlyUIAnimationsLayerTest() override {
        // The container goes first, while the scene, templates and assets that its objects may use
        // are still in place.
        container->Teardown();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    // "Goal" is configured twice on purpose, Star before Coin, so that a test can tell which entry
    // the lookup takes. The container and the configs are set before Inject, because injection may
    // release a flight that is already waiting and needs both.
    std::shared_ptr<FlyUIAnimationsLayer> MakeLayer() {
        auto object = GameObject::CreateUI("FlyUIAnimationsLayer");
        auto layer = object->AddComponent<FlyUIAnimationsLayer>();
        layer->SetContainer(GameObject::CreateUI("Container", object)->GetTransform());
        layer->SetFlyItemConfigs({{"Goal", Core::Common::TemplateReference(StarGuid), nullptr},
                                  {"Goal", Core::Common::TemplateReference(CoinGuid), nullptr},
                                  {"Reward", Core::Common::TemplateReference(CoinGuid), nullptr}});
        container->Inject(layer);
        return layer;
    }
    static TargetPtr Target() {
        return std::make_shared<Core::Lerp::AnimationTargetPoint>(Vec3{5.f, 9.f, 0.f});
    }

    // Declared first and therefore destroyed last, after the container and the objects whose tasks
    // may run on it.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<HeldFlySystem> flySystem = std::make_shared<HeldFlySystem>();
    std::shared_ptr<OverlayRequests> requests = std::make_shared<OverlayRequests>();
    std::shared_ptr<QuillonFlyAnimator> animator;
};

TEST_F(FlyUIAnimationsLayerTest, TheLevelStartAsksTheOverlayForTheLayerAfterEveryOtherModule) {
    dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME));
    ASSERT_EQ(requests->injections.size(), 1u);
    const auto& injection = *requests->injections.front();
    EXPECT_NE(dynamic_cast<const FlyUIAnimationsLayerInjection*>(&injection), nullptr);
    EXPECT_EQ(injection.Key().RuntimeKey(), FlyUIAnimationsLayerInjection::Address);
    EXPECT_EQ(injection.RootID(), "root");
    EXPECT_EQ(injection.InstanceID(), "FlyUIAnimationsLayer");
    // This is the largest 32-bit int, so no other module can have a higher order.
    EXPECT_EQ(injection.Order(), 2147483647);
}

TEST_F(FlyUIAnimationsLayerTest,
       AFlightStartsOverTheCellUsesTheFirstEntryOfItsNameAndGivesItsProjectileBack) {
    auto layer = MakeLayer();
    EXPECT_EQ(animator->AnimationsLayer(), layer);
    auto target = Target();
    auto flight = animator->PlayAnimation("Goal", {1, 2}, target);
    loop.Step();
    ASSERT_EQ(flySystem->flights.size(), 1u);
    // The reference into the vector holds only because no second flight is recorded in this test.
    const auto& f = flySystem->flights.front();
    // The name shows that the first "Goal" entry was used; the second would have given a Coin.
    EXPECT_EQ(f.instance->Name(), "Star (1)");
    EXPECT_EQ(f.from, (Vec3{2.f, 4.f, 0.f}));  // no cameras bound: the UI plane is the world's
    EXPECT_EQ(f.to, target);
    EXPECT_EQ(f.index, 0);
    EXPECT_TRUE(f.instance->ActiveSelf());
    EXPECT_FALSE(flight.IsCompleted());
    // Settling the source is only half of it: the step lets the layer's continuation run, which
    // deactivates the instance and completes the outer task.
    f.done->TrySetResult();
    loop.Step();
    EXPECT_TRUE(flight.IsCompletedSuccessfully());
    EXPECT_FALSE(f.instance->ActiveSelf());
}

TEST_F(FlyUIAnimationsLayerTest, AFailedFlightStillGivesItsProjectileBackAndFails) {
    auto layer = MakeLayer();
    // Asks the layer directly, so the fault checked below is that of the layer's own task, with
    // the animator out of the path.
    auto flight = layer->PlayAnimation("Reward", {}, Target());
    loop.Step();
    ASSERT_EQ(flySystem->flights.size(), 1u);
    // A copy of the pointer, so the instance can still be inspected after the flight has failed. A
    // failed flight that skipped the give-back would leave its projectile active.
    auto instance = flySystem->flights.front().instance;
    flySystem->flights.front().done->TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
    loop.Step();
    EXPECT_TRUE(flight.IsFaulted());
    EXPECT_FALSE(instance->ActiveSelf());
}

TEST_F(FlyUIAnimationsLayerTest, AnUnknownNameLogsAndCompletesWithoutAFlight) {
    Engine::Log::LogCapture log;
    auto layer = MakeLayer();
    // Names are compared with case: "goal" doesn't match the configured "Goal". The result is a
    // logged message and a successful task, so a caller awaiting the animation carries on.
    auto flight = animator->PlayAnimation("goal", {0, 0}, Target());
    loop.Step();
    EXPECT_TRUE(flight.IsCompletedSuccessfully());
    EXPECT_TRUE(flySystem->flights.empty());
    EXPECT_EQ(log.Count("Fly item config with animation name goal not found."), 1);
}

TEST_F(FlyUIAnimationsLayerTest, DestroyingTheLayerCancelsItsFlights) {
    auto layer = MakeLayer();
    auto flight = animator->PlayAnimation("Goal", {0, 0}, Target());
    loop.Step();
    ASSERT_EQ(flySystem->flights.size(), 1u);
    Engine::Scene::Destroy(layer->GetGameObject());
    loop.Step();
    EXPECT_TRUE(flight.IsCanceled());
    // The test still holds the layer here, so the animator has to drop a layer that is destroyed,
    // not just one whose memory is gone.
    EXPECT_EQ(animator->AnimationsLayer(), nullptr);
}

TEST_F(FlyUIAnimationsLayerTest, ALandingThatDestroysTheLayerEndsTheFlightSafely) {
    auto layer = MakeLayer();
    // The scene is the layer's only owner; the landing takes it away.
    std::weak_ptr<GameObject> object = layer->GetGameObject();
    // Captures the weak pointer, since a strong one stored in the hook would itself keep the
    // object alive.
    flySystem->onLanding = [object] { Engine::Scene::Destroy(object.lock()); };
    auto flight = animator->PlayAnimation("Goal", {0, 0}, Target());
    layer.reset();
    loop.Step();
    ASSERT_EQ(flySystem->flights.size(), 1u);
    // Copied out before the records are cleared, which also lets go of the fake's hold on the
    // projectile and the token.
    auto done = flySystem->flights.front().done;
    flySystem->flights.clear();
    done->TrySetResult();
    loop.StepFrames(2);
    // Only the end of the flight is required, not how it ended. The layer's code after the await
    // runs when the landing has already destroyed the layer.
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_FALSE(Engine::Scene::IsAlive(object.lock()));
}

TEST_F(FlyUIAnimationsLayerTest, AFlightAskedForBeforeTheLayerWaitsForItsInjection) {
    // START_GAME makes the animator expect a layer, so the request waits. Without it the request
    // would complete at once, as the next test shows.
    dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME));
    auto flight = animator->PlayAnimation("Goal", {1, 1}, Target());
    loop.StepFrames(3);
    EXPECT_FALSE(flight.IsCompleted());
    auto layer = MakeLayer();
    // The flight's piece is an asset of the catalog: the bound is the wall clock.
    ASSERT_TRUE(loop.StepUntil([&] { return !flySystem->flights.empty(); }));
    flySystem->flights.front().done->TrySetResult();
    loop.Step();
    EXPECT_TRUE(flight.IsCompletedSuccessfully());
}

TEST_F(FlyUIAnimationsLayerTest, WithoutALayerAFlightFliesNothingAndCompletes) {
    auto early = animator->PlayAnimation("Goal", {1, 1}, Target());
    // Before START_GAME no layer is expected, so the task is complete on return, without a single
    // step.
    EXPECT_TRUE(early.IsCompletedSuccessfully());
    dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME));
    // Asked for while the layer's injection is on its way: it waits for it on the wall clock,
    // however many frames pass meanwhile, then gives up.
    const auto asked = std::chrono::steady_clock::now();
    auto late = animator->PlayAnimation("Goal", {1, 1}, Target());
    // Passes far more loop time than the bound while little real time goes by. With a bound of
    // 1600 ms, for example, this would be 100 + 20 = 120 frames of half a second each. A wait
    // counted in frames or loop time would end here too early.
    loop.StepFrames(QuillonFlyAnimator::LayerWait / std::chrono::milliseconds(16) + 20, 0.5f);
    // On a slow machine the frames alone may outlast the bound, and then a completed task is
    // correct, so the check is made only while time remains.
    if (std::chrono::steady_clock::now() - asked < QuillonFlyAnimator::LayerWait)
        EXPECT_FALSE(late.IsCompleted()) << "many frames, less time than the bound";
    ASSERT_TRUE(loop.StepUntil([&] { return late.IsCompleted(); }, QuillonFlyAnimator::LayerWait * 4));
    // `asked` was read before the request was made, so the measured time can't come out shorter
    // than the wait itself.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, QuillonFlyAnimator::LayerWait);
    EXPECT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_TRUE(flySystem->flights.empty());
}

}  // namespace
