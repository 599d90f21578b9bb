/*
 * Plays lerp animations on freshly created nodes and checks poses, durations, task state and
 * logged warnings. Time moves only when a test steps the loop: Play hands back a task, the steps
 * advance the tweens behind it, and the checks read the node between or after the steps. Tweens
 * and the scene manager are reached through statics, so the fixture resets the scene before each
 * test and clears both afterwards. Sample and GetDuration are called directly, without a loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Core/Lerp/AnimationTargetPoint.h"
#include "Core/Lerp/AnimationTargetTransform.h"
#include "Core/Lerp/ILerpAnimatorAlpha.h"
#include "Core/Lerp/LerpAnimator.h"
#include "Core/Lerp/SequenceAnimator.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/Tweens.h"

namespace {

using Core::Lerp::AnimationData;
using Core::Lerp::AnimationTargetPoint;
using Core::Lerp::AnimationTargetTransform;
using Core::Lerp::LerpAnimation;
using Core::Lerp::LerpAnimator;
using Core::Lerp::LerpAnimatorData;
using Core::Lerp::SequenceAnimator;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

// Records each alpha it is given, in call order, so a test can check the whole course of an
// animation and not just its last value.
class AlphaProbe final : public Engine::Scene::Component, public Core::Lerp::ILerpAnimatorAlpha {
public:
    void SetAlpha(float value) override { alphas.push_back(value); }
    std::vector<float> alphas;
};

class LerpAnimatorTest : public ::testing::Test {
protected:
    LerpAnimatorTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~LerpAnimatorTest() override {
        // Tweens go first, so that none is left holding nodes of a scene that has been reset, or
        // running on into the next test.
        Engine::Tween::Tweens::Clear();
        Engine::Scene::SceneManager::Instance().Reset();
    }

    // A fixed target in the z = 0 plane; the tests move nodes in x and y only.
    static std::shared_ptr<AnimationTargetPoint> Point(float x, float y) {
        return std::make_shared<AnimationTargetPoint>(Vec3{x, y, 0.f});
    }

    Engine::Runtime::TestLoop loop;
};

// Checks each frame and not only the end, so a path that bends or jumps on its way to the right
// final pose still fails.
TEST_F(LerpAnimatorTest, TheDefaultPathIsAStraightLineInTimeSecondsWithAlphaOne) {
    auto node = GameObject::Create("Node");
    auto probe = node->AddComponent<AlphaProbe>();
    auto animator = std::make_shared<LerpAnimator>();
    LerpAnimation animation;
    animation.Time = 0.5f;
    animator->SetAnimation(animation);

    auto task = animator->Play(LerpAnimatorData(node->GetTransform(), Point(0, 0), Point(10, 4)), false, {});
    int frames = 0;
    // The frame limit turns an animation that never ends into a failed assertion instead of a
    // hanging test.
    while (!task.IsCompleted() && frames < 200) {
        loop.Step(0.05f);
        ++frames;
        Vec3 p = node->GetTransform()->Position();
        // The end point (10, 4) fixes the slope: 4 / 10 = 0.4, so at x = 5 the node has to be at y
        // = 2. The check compares y with x and so holds for whatever easing spreads x over time.
        EXPECT_NEAR(p.y, p.x * 0.4f, 1e-3f) << "on the line at frame " << frames;
    }
    ASSERT_TRUE(task.IsCompleted());
    // 0.5 s at 0.05 s a step makes 10 steps; two more are allowed for rounding and for the task to
    // notice the end.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12) << "about 0.5 s at 0.05 s a frame";
    Vec3 end = node->GetTransform()->Position();
    EXPECT_NEAR(end.x, 10.f, 1e-4f);
    EXPECT_NEAR(end.y, 4.f, 1e-4f);
    EXPECT_NEAR(node->GetTransform()->LocalScale().x, 1.f, 1e-6f) << "the start scale is kept";
    // Without this check the loop below would pass on an empty list, when no alpha had been sent
    // at all.
    ASSERT_FALSE(probe->alphas.empty());
    for (float a : probe->alphas) EXPECT_FLOAT_EQ(a, 1.f);
}

// Covers the sideways offset of a curve, its mirroring for flights to the left, and values of the
// lerp parameter above 1.
TEST_F(LerpAnimatorTest, SampleShapesThePath) {
    LerpAnimation curved;
    // A hump: zero at both ends and 0.5 in the middle, so samples at 0.5 catch the largest offset
    // while the path still starts and ends on its points.
    curved.PositionCurveY = Engine::Animation::AnimationCurve{{0.f, 0.f}, {0.5f, 0.5f}, {1.f, 0.f}};
    AnimationData origin{{0.f, 0.f, 0.f}, {}, Vec3::One(), 0.f};

    // With equal points there is neither a distance to scale the curve nor a direction to take a
    // normal from; the result has to be the point itself.
    AnimationData same = LerpAnimator::Sample(curved, origin, origin, 0.5f);
    EXPECT_FLOAT_EQ(same.Position.x, 0.f) << "equal points give no offset";
    EXPECT_FLOAT_EQ(same.Position.y, 0.f);

    // The offset is the curve value times the distance: 0.5 * 10 = 5, along the left normal of (1,
    // 0), which is (0, 1).
    AnimationData right =
        LerpAnimator::Sample(curved, origin, {{10.f, 0.f, 0.f}, {}, Vec3::One(), 0.f}, 0.5f);
    // The left normal of (-1, 0) is (0, -1), which would give y = -5; the mirroring turns it to
    // +5, so flights to either side arch upwards.
    AnimationData left =
        LerpAnimator::Sample(curved, origin, {{-10.f, 0.f, 0.f}, {}, Vec3::One(), 0.f}, 0.5f);
    EXPECT_NEAR(right.Position.y, 5.f, 1e-3f) << "to the left of the direction of travel";
    EXPECT_NEAR(left.Position.y, 5.f, 1e-3f) << "mirrored: the other side of its direction";
    AnimationData downLeft =
        LerpAnimator::Sample(curved, origin, {{-10.f, -10.f, 0.f}, {}, Vec3::One(), 0.f}, 0.5f);
    // The distance is sqrt(200), about 14.14, and the curve halves it to about 7.07. From the
    // midpoint (-5, -5) that leads to about (0, -10).
    float d = std::sqrt(200.f) * 0.5f;
    // Unmirrored side of a flight towards 225 degrees: the left normal (0.707, -0.707).
    EXPECT_NEAR(downLeft.Position.x, -5.f + d * 0.7071f, 1e-3f) << "both flips cancel";
    EXPECT_NEAR(downLeft.Position.y, -5.f - d * 0.7071f, 1e-3f);

    LerpAnimation plain;
    AnimationData overshoot =
        LerpAnimator::Sample(plain, origin, {{10.f, 0.f, 0.f}, {0.f, 0.f, 90.f}, Vec3::One(), 0.f}, 1.3f);
    EXPECT_FLOAT_EQ(overshoot.Position.x, 10.f) << "the lerp part clamps";
    EXPECT_FLOAT_EQ(overshoot.Rotation.z, 90.f);
    // The curve runs on to 2, so its value at 1.3 is 1.3 and not a clamped 1. The lerp part stays
    // at 10 and the curve adds 1.3 * 10, which makes 23.
    plain.PositionCurveX = Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 2.f, 2.f);
    plain.PositionCurveX.SetPostWrapMode(Engine::Animation::WrapMode::Clamp);
    AnimationData curvedOvershoot =
        LerpAnimator::Sample(plain, origin, {{10.f, 0.f, 0.f}, {}, Vec3::One(), 0.f}, 1.3f);
    EXPECT_NEAR(curvedOvershoot.Position.x, 10.f + 1.3f * 10.f, 1e-3f) << "the curves get the raw value";
}

// The point (3, 4) is 5 units away, so a speed of 5 gives 1 s. Under a parent scaled by 2 the same
// point is (1.5, 2) in local units, 2.5 away, and takes 0.5 s.
TEST_F(LerpAnimatorTest, ADistanceDurationIsMeasuredInTheNodesLocalSpaceAtItsSpeed) {
    auto parent = GameObject::Create("Parent");
    auto node = GameObject::Create("Node", parent);
    LerpAnimator animator;
    LerpAnimation animation;
    animation.TimeSource = Core::Lerp::TimeSource::Distance;
    animation.Speed = 5.f;
    animator.SetAnimation(animation);
    EXPECT_FLOAT_EQ(animator.GetDuration(*node->GetTransform(), *Point(3, 4)), 1.f);
    parent->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
    EXPECT_FLOAT_EQ(animator.GetDuration(*node->GetTransform(), *Point(3, 4)), 0.5f) << "local units";
    // With Time as the source the scaled parent and the speed, both still in place, must have no
    // influence.
    animation.TimeSource = Core::Lerp::TimeSource::Time;
    animation.Time = 0.7f;
    animator.SetAnimation(animation);
    EXPECT_FLOAT_EQ(animator.GetDuration(*node->GetTransform(), *Point(3, 4)), 0.7f);
}

// From 350 to 10 degrees the plain lerp turns back by 340. The nearest way goes on by 20 and ends
// at 370, so the result may leave the range 0 to 360; the test compares turns, not angles.
TEST_F(LerpAnimatorTest, NearestRotationTurnsTheShortWay) {
    AnimationData from{{}, {0.f, 0.f, 350.f}, Vec3::One(), 0.f};
    AnimationData to{{}, {0.f, 0.f, 10.f}, Vec3::One(), 1.f};
    LerpAnimation animation;
    EXPECT_FLOAT_EQ(LerpAnimator::Sample(animation, from, to, 1.f).Rotation.z - 350.f, -340.f);
    animation.UseNearestRotationZ = true;
    EXPECT_FLOAT_EQ(LerpAnimator::Sample(animation, from, to, 1.f).Rotation.z - 350.f, 20.f);
}

TEST_F(LerpAnimatorTest, WithoutAnimationItWarnsAndMovesNothing) {
    Engine::Log::LogCapture log;
    auto node = GameObject::Create("Node");
    // Both animators have to behave alike, and each logs the warning once, hence the count of 2
    // after the loop.
    for (bool sequence : {false, true}) {
        std::shared_ptr<LerpAnimator> animator =
            sequence ? std::make_shared<SequenceAnimator>() : std::make_shared<LerpAnimator>();
        auto task =
            animator->Play(LerpAnimatorData(node->GetTransform(), Point(0, 0), Point(5, 5)), false, {});
        loop.StepFrames(3);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.IsFaulted());
    }
    EXPECT_EQ(log.Count("[Lerp Animator] Animation is not set!"), 2);
    EXPECT_FLOAT_EQ(node->GetTransform()->Position().x, 0.f);
}

// Separates two cases: a cancel while the tween runs ends the task normally, whereas a token
// cancelled before the call makes Result throw.
TEST_F(LerpAnimatorTest, ACancelDuringThePlayKillsWithoutErrorATokenCancelledBeforeFails) {
    auto node = GameObject::Create("Node");
    auto animator = std::make_shared<LerpAnimator>();
    animator->SetAnimation(LerpAnimation{});
    Engine::Tasks::CancellationTokenSource cts;
    auto task =
        animator->Play(LerpAnimatorData(node->GetTransform(), Point(0, 0), Point(10, 0)), false, cts.Token());
    loop.StepFrames(10);
    // The position just before the cancel is what the node must still have many frames later; a
    // tween that survived the cancel would move it on.
    float stopped = node->GetTransform()->Position().x;
    EXPECT_GT(stopped, 0.f);
    cts.Cancel();
    loop.StepFrames(80);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FLOAT_EQ(node->GetTransform()->Position().x, stopped) << "stays where it stopped";

    // The same source is used again, so its token is already cancelled when Play gets it.
    auto late =
        animator->Play(LerpAnimatorData(node->GetTransform(), Point(0, 0), Point(10, 0)), false, cts.Token());
    loop.Step();
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_THROW(late.Result(), Engine::Tasks::OperationCanceledException);
}

// Both ends of the path are read again while the animation runs, so moving either object after the
// call changes where the node is.
TEST_F(LerpAnimatorTest, TheTargetIsFollowedLiveAndTheDelayHoldsTheNodeOnTheStart) {
    auto node = GameObject::Create("Node");
    auto start = GameObject::Create("Start");
    auto goal = GameObject::Create("Goal");
    start->GetTransform()->SetPosition({3.f, 3.f, 0.f});
    goal->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    auto animator = std::make_shared<LerpAnimator>();
    animator->SetAnimation(LerpAnimation{});
    auto task = animator->Play(
        LerpAnimatorData(node->GetTransform(),
                         std::make_shared<AnimationTargetTransform>(start->GetTransform(), true),
                         std::make_shared<AnimationTargetTransform>(goal->GetTransform(), true), 0.5f),
        false, {});
    // These frames and the single step below have to stay within the 0.5 s delay, or the node
    // would already have left the start.
    loop.StepFrames(10);
    start->GetTransform()->SetPosition({4.f, 4.f, 0.f});
    loop.Step();
    EXPECT_NEAR(node->GetTransform()->Position().x, 4.f, 1e-4f) << "waits on the moving start";
    // The goal moves before the flight begins; a position remembered from the call would bring the
    // node to (10, 0) instead.
    goal->GetTransform()->SetPosition({-20.f, 5.f, 0.f});
    loop.StepFrames(120);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NEAR(node->GetTransform()->Position().x, -20.f, 1e-4f);
    EXPECT_NEAR(node->GetTransform()->Position().y, 5.f, 1e-4f);
}

// Delays of 0, 0.25 and 0.5 s before a 0.5 s flight let the entries end at about 0.5, 0.75 and 1
// s.
TEST_F(LerpAnimatorTest, SequenceEntriesRunSideBySideAndTheGroupEndsWithTheSlowest) {
    auto animator = std::make_shared<SequenceAnimator>();
    LerpAnimation animation;
    animation.Time = 0.5f;
    animator->SetAnimation(animation);
    std::vector<std::shared_ptr<GameObject>> nodes;
    std::vector<int> done(3, -1);
    int frame = 0;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(GameObject::Create("Node"));
        nodes.back()->GetTransform()->SetPosition({0.f, static_cast<float>(i), 0.f});
        // No start point is passed, so each node sets out from the pose it was given above. The
        // callback captures `i` by value, as the loop variable is gone when it runs.
        animator->Data.emplace_back(nodes.back()->GetTransform(), Point(10, static_cast<float>(i)),
                                    static_cast<float>(i) * 0.25f, [&done, &frame, i] { done[i] = frame; });
    }
    auto task = animator->Play(false, {});
    while (!task.IsCompleted() && frame < 200) {
        loop.Step(0.05f);
        ++frame;
        // Three steps are 0.15 s: the first entry has no delay and is under way, while the third
        // waits until 0.5 s.
        if (frame == 3) {
            EXPECT_GT(nodes[0]->GetTransform()->Position().x, 0.f);
            EXPECT_FLOAT_EQ(nodes[2]->GetTransform()->Position().x, 0.f) << "still in its delay";
        }
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_LT(done[0], done[1]);
    EXPECT_LT(done[1], done[2]);
    // The callback runs inside Step, before `frame` is raised, so it records one less than the
    // count the loop ends with.
    EXPECT_EQ(done[2] + 1, frame) << "the group ends with the slowest (callbacks record the frame before)";
    for (auto& node : nodes) EXPECT_NEAR(node->GetTransform()->Position().x, 10.f, 1e-4f);
}

TEST_F(LerpAnimatorTest, AnEmptySequenceWarnsAndStopClearsEveryGroupNewestFirst) {
    Engine::Log::LogCapture log;
    auto animator = std::make_shared<SequenceAnimator>();
    animator->SetAnimation(LerpAnimation{});
    // With no entries the task is complete on return, without a step of the loop.
    auto empty = animator->Play(false, {});
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(log.Count("[Lerp Animator] Different amount of sources and targets!"), 1);

    // Lets the second Play leave the first group alone, so that two groups exist at once.
    animator->StopPrevious = false;
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    auto first = animator->Play(LerpAnimatorData(a->GetTransform(), Point(5, 0)), false, {});
    auto second = animator->Play(LerpAnimatorData(b->GetTransform(), Point(7, 0)), false, {});
    loop.StepFrames(5);
    EXPECT_EQ(animator->SequenceCount(), 2u);
    animator->Kill();
    // The waiting task notices the kill only when the loop runs again.
    loop.Step();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(animator->SequenceCount(), 2u) << "killed groups stay until the next stop";
    animator->StopPrevious = true;
    // This Play stops first, which forgets both killed groups, and then adds its own: the count
    // goes from 2 to 1.
    auto third = animator->Play(LerpAnimatorData(a->GetTransform(), Point(1, 0)), false, {});
    EXPECT_EQ(animator->SequenceCount(), 1u);
    animator->Stop(true);
    EXPECT_NEAR(a->GetTransform()->Position().x, 1.f, 1e-4f) << "completing jumps to the final pose";
    loop.Step();
    EXPECT_TRUE(third.IsCompleted());
}

}  // namespace
