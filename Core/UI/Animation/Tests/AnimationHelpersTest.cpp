/*
 * Tests three small animation helpers: the blended heading on a path, the scale taken from the
 * screen ratio, and the random start of a skeletal animation. The scene objects are set up
 * inactive and enabled last, since their components do the work in OnEnable. Screen size and
 * random state are global, so the tests that depend on them set known values first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Animation/AnimationCurveScaler.h"
#include "Core/UI/Animation/AnimationsHelper.h"
#include "Core/UI/Animation/SkeletonAnimationRandomizer.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace {

using Engine::Scene::GameObject;
using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;

class AnimationHelpersTest : public ::testing::Test {
protected:
    AnimationHelpersTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~AnimationHelpersTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        // A size set by a test would otherwise leak into the next one.
        Engine::Render::Screen::Reset();
    }
    Engine::Runtime::TestLoop loop;
};

TEST_F(AnimationHelpersTest, MiddleRotationWeighsTheSegments) {
    float weight = 0.f;
    const auto rotation = Core::UI::AnimationsHelper::GetMiddleRotation({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f},
                                                                        {1.f, 1.f, 0.f}, weight);
    EXPECT_FLOAT_EQ(weight, 0.5f);
    // Up gives 0 degrees and right gives -90; equal lengths meet at -45.
    EXPECT_TRUE(Quaternion::Approximately(rotation, Quaternion::Euler(0.f, 0.f, -45.f)));

    Core::UI::AnimationsHelper::GetMiddleRotation({0.f, 0.f, 0.f}, {0.f, 3.f, 0.f}, {1.f, 3.f, 0.f}, weight);
    // Lengths 3 and 1: 3 / (3 + 1) = 0.75.
    EXPECT_FLOAT_EQ(weight, 0.75f);
    // Three points in one place: no division by zero.
    Core::UI::AnimationsHelper::GetMiddleRotation({}, {}, {}, weight);
    EXPECT_FLOAT_EQ(weight, 0.5f);
}

TEST_F(AnimationHelpersTest, CurveScalerFollowsTheScreenRatio) {
    Engine::Render::Screen::SetSize(1080, 2400);
    auto object = GameObject::Create("Badge");
    object->SetActive(false);
    auto scaler = object->AddComponent<Core::UI::AnimationCurveScaler>();
    // 1080 / 2400 = 0.45 falls on the first key, so the scale is 0.8.
    scaler->Curve = Engine::Animation::AnimationCurve::Linear(0.45f, 0.8f, 0.5f, 1.f);
    object->SetActive(true);
    EXPECT_NEAR(object->GetTransform()->LocalScale().x, 0.8f, 1e-5f);
    EXPECT_NEAR(object->GetTransform()->LocalScale().y, 0.8f, 1e-5f);
}

TEST_F(AnimationHelpersTest, RandomizerWithoutAListPlaysTheStartAnimationAtARandomPlaceAndSpeed) {
    // A fixed seed makes the draws repeat from run to run.
    Engine::Random::InitState(11);
    auto data = std::make_shared<Engine::Animation::SkeletonData>("hero");
    data->AddAnimation("idle", 2.f);
    data->AddAnimation("wave", 1.f);
    auto object = GameObject::Create("Hero");
    object->SetActive(false);
    auto skeleton = object->AddComponent<Engine::Animation::SkeletonAnimation>(data);
    skeleton->SetStartingAnimation("idle", true);
    auto randomizer = object->AddComponent<Core::UI::SkeletonAnimationRandomizer>();
    randomizer->SetStartTimeRange({0.25f, 0.5f});
    randomizer->SetTimeScaleRange(0.8f, 1.2f);
    object->SetActive(true);

    EXPECT_EQ(randomizer->CurrentAnimation(), "idle");
    auto entry = skeleton->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "idle");
    // 0.25 to 0.5 of the 2 second idle is 0.5 to 1 second.
    EXPECT_GE(entry->TrackTime(), 0.5f);
    EXPECT_LE(entry->TrackTime(), 1.f);
    EXPECT_GE(entry->TimeScale(), 0.8f);
    EXPECT_LE(entry->TimeScale(), 1.2f);
    // The setup pose is restored once for the one enabling so far.
    EXPECT_EQ(skeleton->SetupPoseCount(), 1);

    object->SetActive(false);
    // A list of one makes the random choice certain; it is drawn at the next enabling.
    randomizer->SetAnimations({"wave"});
    object->SetActive(true);
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->AnimationName(), "wave");
}

}  // namespace
