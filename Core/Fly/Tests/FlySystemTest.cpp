/*
 * Runs flights through FlySystem, and one processor directly, on a loop that the tests step by
 * hand. A flight places and activates the projectile, tells its fly item, runs the active
 * processors in turn, then hides and resets the projectile. Flights with nothing to wait for, such
 * as an empty chain or an unknown name, are complete as soon as Play returns; the others need loop
 * steps. Tweens and the scene manager are shared by the whole process, so the fixture clears them
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Fly/FlyAnimationNotFoundException.h"
#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/FlySystem.h"
#include "Core/Fly/IFlyItem.h"
#include "Core/Fly/LerpFlyProcessor.h"
#include "Core/Fly/OffsetFlyProcessor.h"
#include "Core/Lerp/AnimationTargetPoint.h"
#include "Core/Lerp/AnimationTargetTransform.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/Tweens.h"

namespace {

using Core::Common::RangeFloat;
using Core::Fly::FlyAnimation;
using Core::Fly::FlyAnimations;
using Core::Fly::FlyProcessorList;
using Core::Fly::FlySystem;
using Core::Fly::IFlyProcessor;
using Core::Fly::LerpFlyProcessor;
using Core::Fly::OffsetFlyProcessor;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

// Records what the projectile looks like at the moment the flight starts. The flight resets the
// position and the active flag when it ends, so neither could be checked afterwards.
class FlyItemSpy final : public Engine::Scene::Component, public Core::Fly::IFlyItem {
public:
    void OnFlyStart() override {
        startPosition = GetTransform()->Position();
        activeAtStart = GetGameObject()->ActiveSelf();
        calls.push_back("OnFlyStart");
    }
    // Goes into the same list as OnFlyStart, so a test can check the order of the two calls and
    // not just that they happened.
    void SetOrder(int order) override { calls.push_back("SetOrder " + std::to_string(order)); }
    Vec2 GetVisualCenter() const override { return center; }

    Vec2 center;
    Vec3 startPosition;
    bool activeAtStart = false;
    std::vector<std::string> calls;
};

// Play throws instead of returning a task, so a chain holding this processor finishes without a
// fault only if Active is asked first.
class InactiveProcessor final : public IFlyProcessor {
public:
    bool Active() const override { return false; }
    Engine::Tasks::Task<TargetPtr> Play(std::shared_ptr<GameObject>, TargetPtr, TargetPtr, int,
                                        Engine::Tasks::CancellationToken) override {
        throw std::logic_error("an inactive processor is never called");
    }
};

// An empty vector gives a chain without legs, which is not the same as a null FlyProcessorList:
// the first still places the projectile, the second does not.
FlyProcessorList Chain(std::vector<std::shared_ptr<IFlyProcessor>> processors) {
    return std::make_shared<const std::vector<std::shared_ptr<IFlyProcessor>>>(std::move(processors));
}

// Sets the duration alone; the curves, the easing and the motion mode keep their defaults.
Core::Lerp::LerpAnimation Seconds(float time) {
    Core::Lerp::LerpAnimation animation;
    animation.Time = time;
    return animation;
}

class FlySystemTest : public ::testing::Test {
protected:
    FlySystemTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    // Tweens are cleared before the scene, so none is left to move an object that the reset
    // removes.
    ~FlySystemTest() override {
        Engine::Tween::Tweens::Clear();
        Engine::Scene::SceneManager::Instance().Reset();
    }

    // The parent stands at x = 100, which tells the outcomes apart: a world x of 100 means
    // untouched or reset, while a placed projectile has the x passed to Play. It starts inactive
    // so that activation by the flight can be seen.
    std::shared_ptr<GameObject> Projectile() {
        auto parent = GameObject::Create("Layer");
        parent->GetTransform()->SetPosition({100.f, 0.f, 0.f});
        auto projectile = GameObject::Create("Projectile", parent);
        projectile->SetActive(false);
        return projectile;
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<FlySystem> system = std::make_shared<FlySystem>();
};

TEST_F(FlySystemTest, AnEmptyOrInactiveChainPlacesActivatesAndResets) {
    for (auto chain : {Chain({}), Chain({std::make_shared<InactiveProcessor>()})}) {
        auto projectile = Projectile();
        auto spy = projectile->AddComponent<FlyItemSpy>();
        // A scale other than 1 makes the reset at the end of the flight visible.
        projectile->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
        auto task = system->Play(projectile, Vec3{3.f, 4.f, 9.f}, Vec3{10.f, 0.f, 0.f}, chain, 2, {});
        // No leg has to wait, so the task is complete without a single loop step.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
        EXPECT_FLOAT_EQ(spy->startPosition.x, 3.f);
        EXPECT_FLOAT_EQ(spy->startPosition.z, 0.f) << "placed with z = 0";
        EXPECT_TRUE(spy->activeAtStart);
        EXPECT_EQ(spy->calls, (std::vector<std::string>{"OnFlyStart", "SetOrder 2"}));
        EXPECT_FALSE(projectile->ActiveSelf());
        EXPECT_FLOAT_EQ(projectile->GetTransform()->LocalPosition().x, 0.f);
        EXPECT_FLOAT_EQ(projectile->GetTransform()->LocalScale().x, 1.f);
    }
    auto untouched = Projectile();
    // A null list also completes at once, but without placing the projectile at the start point.
    auto none = system->Play(untouched, Vec3{3.f, 4.f, 0.f}, Vec3{}, FlyProcessorList{}, 0, {});
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FLOAT_EQ(untouched->GetTransform()->Position().x, 100.f) << "no chain leaves it alone";
}

// The flight starts at the origin, so y / x shows the direction whatever the progress. With centre
// (1, 1) the aim is (10 + 1, 0 + 1), a slope of 1/11; with (-2, 3) it is (8, 3), a slope of 3/8.
TEST_F(FlySystemTest, TheVisualCentreOffsetIsReadAgainAtEachStep) {
    auto projectile = Projectile();
    auto spy = projectile->AddComponent<FlyItemSpy>();
    spy->center = {1.f, 1.f};
    auto chain = Chain({std::make_shared<LerpFlyProcessor>(Seconds(0.5f), RangeFloat(0.f, 0.f))});
    auto task = system->Play(projectile, Vec3{}, Vec3{10.f, 0.f, 0.f}, chain, 0, {});
    // Both groups of ten frames must fall inside the half-second leg, because a finished flight
    // resets the position.
    loop.StepFrames(10);
    Vec3 before = projectile->GetTransform()->Position();
    EXPECT_NEAR(before.y / before.x, 1.f / 11.f, 1e-3f) << "aims at the target plus the centre";
    spy->center = {-2.f, 3.f};
    loop.StepFrames(10);
    Vec3 after = projectile->GetTransform()->Position();
    EXPECT_NEAR(after.y / after.x, 3.f / 8.f, 1e-3f) << "the new centre counts at the next step";
    loop.StepFrames(30);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(FlySystemTest, AnUnknownNameFailsAtOnceAndTheProjectileDoesNotMove) {
    system->SetAnimations(std::make_shared<FlyAnimations>(std::vector<std::shared_ptr<FlyAnimation>>{
        std::make_shared<FlyAnimation>("Reward", std::vector<std::shared_ptr<IFlyProcessor>>{})}));
    auto projectile = Projectile();
    auto task =
        system->Play(projectile, Vec3{1.f, 1.f, 0.f}, Vec3{5.f, 5.f, 0.f}, std::string("Gems"), 0, {});
    ASSERT_TRUE(task.IsCompleted());
    // The error is caught by hand because its message is checked too. It arrives as an
    // OperationCanceledException, so a caller that handles a cancelled flight handles an unknown
    // name as well.
    try {
        task.Result();
        FAIL() << "expected a failure";
    } catch (const Engine::Tasks::OperationCanceledException& error) {
        EXPECT_STREQ(error.what(), "Animation not found for Gems");
    }
    EXPECT_FLOAT_EQ(projectile->GetTransform()->Position().x, 100.f);
    EXPECT_FALSE(projectile->ActiveSelf());

    // The same system still plays a known name after the failure. Reward has no legs, so this
    // flight completes at once.
    auto known =
        system->Play(projectile, Vec3{1.f, 1.f, 0.f}, Vec3{5.f, 5.f, 0.f}, std::string("Reward"), 0, {});
    EXPECT_TRUE(known.IsCompleted());
    EXPECT_FALSE(known.IsFaulted());
}

TEST_F(FlySystemTest, TheFirstOfTwoAnimationsWithOneNameIsUsed) {
    auto first = std::make_shared<FlyAnimation>("Reward", std::vector<std::shared_ptr<IFlyProcessor>>{});
    auto second = std::make_shared<FlyAnimation>("Reward", std::vector<std::shared_ptr<IFlyProcessor>>{});
    FlyAnimations animations({first, second});
    std::shared_ptr<FlyAnimation> found;
    ASSERT_TRUE(animations.TryGetAnimation("Reward", found));
    EXPECT_EQ(found, first);
    // The failed lookup must also clear the result, which still holds the first animation from the
    // call above.
    EXPECT_FALSE(animations.TryGetAnimation("reward", found)) << "names are case-sensitive";
    EXPECT_EQ(found, nullptr);
}

struct DelayCase {
    bool fixed;
    int index;
    float expectedDelay;
};

// FlySystemTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LerpFlyProcessorDelayTest : public FlySystemTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LerpFlyProcessorDelayTest, TheDelayIsTheDrawTimesTheIndexUnlessFixed) {
    const DelayCase c = GetParam();
    auto projectile = Projectile();
    // Equal bounds make the random draw certain. With index 3 the delay is 0.25 * 3 = 0.75 when
    // not fixed, and 0.25 when fixed.
    auto chain =
        Chain({std::make_shared<LerpFlyProcessor>(Seconds(0.5f), RangeFloat(0.25f, 0.25f), c.fixed)});
    auto task = system->Play(projectile, Vec3{}, Vec3{10.f, 0.f, 0.f}, chain, c.index, {});
    float waited = 0.f;
    // The projectile is placed at x = 0 and stays there during the delay, so the first positive x
    // marks its end. The cap of 5 seconds ends the loop if it never moves.
    while (projectile->GetTransform()->Position().x <= 1e-6f && waited < 5.f) {
        loop.Step(0.01f);
        waited += 0.01f;
    }
    // Movement shows only after the step that follows the delay, hence the extra 0.01; the
    // tolerance allows for two and a half steps.
    EXPECT_NEAR(waited, c.expectedDelay + 0.01f, 0.025f);
    loop.StepSeconds(2.0);
    EXPECT_TRUE(task.IsCompleted());
}

// Index 0 tells the two modes apart: it flies at once when the delay is scaled, but waits the full
// 0.25 when it is fixed.
INSTANTIATE_TEST_SUITE_P(Cases, LerpFlyProcessorDelayTest,
                         ::testing::Values(DelayCase{false, 0, 0.f}, DelayCase{false, 1, 0.25f},
                                           DelayCase{false, 3, 0.75f}, DelayCase{true, 0, 0.25f},
                                           DelayCase{true, 3, 0.25f}));

TEST_F(FlySystemTest, AnOffsetLegLandsNearItsStartAndTheNextLegStartsThere) {
    auto projectile = Projectile();
    // Called without the system, so nothing places the projectile first. The leg adds the drawn
    // offset to its start, (5 + 2, 5 - 1) = (7, 4), and does not head for the target at (50, 50).
    auto offset = std::make_shared<OffsetFlyProcessor>(Seconds(0.2f), RangeFloat(0.f, 0.f), false,
                                                       RangeFloat(2.f, 2.f), RangeFloat(-1.f, -1.f));
    auto from = std::make_shared<Core::Lerp::AnimationTargetPoint>(Vec3{5.f, 5.f, 0.f});
    auto to = std::make_shared<Core::Lerp::AnimationTargetPoint>(Vec3{50.f, 50.f, 0.f});
    auto leg = offset->Play(projectile, from, to, 0, {});
    loop.StepSeconds(0.5);
    ASSERT_TRUE(leg.IsCompleted());
    // The returned target is what a following leg would start from, so it must agree with where
    // the projectile really is.
    Vec2 reached = leg.Result()->Position();
    EXPECT_FLOAT_EQ(reached.x, 7.f);
    EXPECT_FLOAT_EQ(reached.y, 4.f);
    EXPECT_NEAR(projectile->GetTransform()->Position().x, 7.f, 1e-4f);
}

TEST_F(FlySystemTest, ACancelEndsTheLegWhereItIsAndFailsTheNextLeg) {
    auto projectile = Projectile();
    // Two legs are needed: the cancel ends the first one where it is, and the attempt to go on
    // with the second is what fails the task.
    auto chain = Chain({std::make_shared<LerpFlyProcessor>(Seconds(1.f), RangeFloat(0.f, 0.f)),
                        std::make_shared<LerpFlyProcessor>(Seconds(1.f), RangeFloat(0.f, 0.f))});
    Engine::Tasks::CancellationTokenSource cts;
    auto task = system->Play(projectile, Vec3{}, Vec3{10.f, 0.f, 0.f}, chain, 0, cts.Token());
    loop.StepFrames(10);
    cts.Cancel();
    loop.StepFrames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), Engine::Tasks::OperationCanceledException);
    // Unlike a finished flight, a cancelled one is neither hidden nor moved back, so that is left
    // to the caller.
    EXPECT_TRUE(projectile->ActiveSelf()) << "left where it stopped";
    EXPECT_GT(projectile->GetTransform()->Position().x, 0.f);
}

// Destroys another projectile while its own flight runs.
class DestroyingProcessor final : public IFlyProcessor {
public:
    // Held weakly, so this processor does not keep the victim alive and does nothing if it has
    // already gone.
    explicit DestroyingProcessor(std::weak_ptr<GameObject> victim) : _victim(std::move(victim)) {}
    bool Active() const override { return true; }
    Engine::Tasks::Task<TargetPtr> Play(std::shared_ptr<GameObject>, TargetPtr from, TargetPtr, int,
                                        Engine::Tasks::CancellationToken) override {
        if (auto victim = _victim.lock()) Engine::Scene::DestroyImmediate(victim);
        // Handing back its own start makes this a leg that moves nothing.
        co_return from;
    }

private:
    std::weak_ptr<GameObject> _victim;
};

TEST_F(FlySystemTest, AFlightSurvivesANeighbourDestroyedByAnotherFlight) {
    std::weak_ptr<GameObject> victim;
    Engine::Tasks::Task<> victimFlight;
    {
        // The strong pointer ends with this block, so from here on the test itself holds the
        // victim only weakly.
        auto projectile = Projectile();
        victim = projectile;
        victimFlight = system->Play(
            projectile, Vec3{}, Vec3{10.f, 0.f, 0.f},
            Chain({std::make_shared<LerpFlyProcessor>(Seconds(1.f), RangeFloat(0.f, 0.f))}), 0, {});
    }
    loop.StepFrames(5);
    auto killer = Projectile();
    // The first leg takes 0.1 seconds and delays the destruction until the loop is running, while
    // the victim is still inside its leg of one second.
    auto chain = Chain({std::make_shared<LerpFlyProcessor>(Seconds(0.1f), RangeFloat(0.f, 0.f)),
                        std::make_shared<DestroyingProcessor>(victim)});
    std::weak_ptr<FlySystem> weakSystem = system;
    auto killerFlight = system->Play(killer, Vec3{}, Vec3{1.f, 0.f, 0.f}, chain, 0, {});
    // Dropped while both flights are under way. The weak pointer expires at once only if neither
    // flight holds the system.
    system.reset();
    EXPECT_TRUE(weakSystem.expired()) << "flights do not need the system";
    EXPECT_TRUE(
        loop.StepUntil([&] { return victimFlight.IsCompleted() && killerFlight.IsCompleted(); }, 200));
    // Losing its object ends the victim's flight without an error.
    EXPECT_FALSE(victimFlight.IsFaulted());
    EXPECT_FALSE(killerFlight.IsFaulted());
    EXPECT_FALSE(Engine::Scene::IsAlive(victim));
}

}  // namespace
