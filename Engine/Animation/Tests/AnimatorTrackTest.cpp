#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"

using namespace Engine::Animation;
using Engine::Scene::GameObject;

namespace {

constexpr float Frame = 0.05f;

// Idle, and on "Pop" a 0.4 s clip that scales "Face" up and back, fades its graphic, moves
// and turns "Face/Mark" and raises "End"; "Spin" loops a turn of the root over 1 s.
std::shared_ptr<AnimatorController> PopController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Pop", AnimatorParameterType::Trigger},
                              {"Spin", AnimatorParameterType::Trigger}};
    AnimatorLayer base;
    base.name = "Base";
    AnimationClip pop{"Pop", 0.4f, false, {{0.2f, "Half"}}, {}};
    pop.tracks = {
        {"Face", AnimatedProperty::LocalScaleX, {{0.f, 1.f}, {0.2f, 1.2f}, {0.4f, 1.f}}},
        {"Face", AnimatedProperty::LocalScaleY, {{0.f, 1.f}, {0.2f, 1.2f}, {0.4f, 1.f}}},
        {"Face", AnimatedProperty::Alpha, AnimationCurve::Linear(0.f, 0.f, 0.4f, 1.f)},
        {"Face", AnimatedProperty::ColorR, AnimationCurve::Constant(0.f, 0.4f, 0.5f)},
        {"Face/Mark", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0.f, 0.f, 0.4f, 40.f)},
        {"Face/Mark", AnimatedProperty::LocalRotationZ, AnimationCurve::Linear(0.f, 0.f, 0.4f, 90.f)},
        {"Missing", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.f, 0.f, 0.4f, 9.f)},
        {"", AnimatedProperty::Alpha, AnimationCurve::Linear(0.f, 0.f, 0.4f, 1.f)},  // no graphic there
    };
    AnimationClip spin{"Spin", 1.f, true, {}, {}};
    spin.tracks = {{"", AnimatedProperty::LocalRotationZ, AnimationCurve::Linear(0.f, 0.f, 1.f, 90.f)}};
    base.states = {{"Idle", std::nullopt, 1.f, {}}, {"Pop", pop, 1.f, {}}, {"Spin", spin, 1.f, {}}};
    base.transitions = {{"", "Pop", {{"Pop", AnimatorCondition::Mode::If}}},
                        {"", "Spin", {{"Spin", AnimatorCondition::Mode::If}}},
                        {"Pop", "Idle", {}, true, 1.f}};
    controller->layers.push_back(std::move(base));
    return controller;
}

class AnimatorTrackTest : public ::testing::Test {
protected:
    AnimatorTrackTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        root = GameObject::CreateUI("root");
        face = GameObject::CreateUI("Face", root);
        image = face->AddComponent<Engine::UI::Image>();
        image->SetColor({0.2f, 0.3f, 0.4f, 0.8f});
        mark = GameObject::CreateUI("Mark", face);
        mark->GetTransform()->SetLocalPosition({5.f, 7.f, 0.f});
        animator = root->AddComponent<Animator>(PopController());
        loop.Step(Frame);
    }
    void TearDown() override { Engine::Scene::SceneManager::Instance().Reset(); }

    float ScaleX() const { return face->GetTransform()->LocalScale().x; }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<GameObject> root, face, mark;
    std::shared_ptr<Engine::UI::Image> image;
    std::shared_ptr<Animator> animator;
};

}  // namespace

TEST_F(AnimatorTrackTest, ThePlayingClipDrivesItsBoundPropertiesAndLeavesThemAtRestWhenItEnds) {
    animator->SetTrigger("Pop");
    animator->Update(0.f);  // entered at clip time 0
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5f);

    loop.StepFrames(4, Frame);  // 0.2 s: the top of the punch
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-4f);
    EXPECT_NEAR(face->GetTransform()->LocalScale().y, 1.2f, 1e-4f);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-4f);
    auto markPlace = mark->GetTransform()->LocalPosition();
    EXPECT_NEAR(markPlace.x, 5.f, 1e-4f);  // only y is driven
    EXPECT_NEAR(markPlace.y, 20.f, 1e-4f);
    EXPECT_NEAR(mark->GetTransform()->LocalEulerAngles().z, 45.f, 1e-3f);

    loop.StepFrames(2, Frame);  // 0.3 s: on the way back
    EXPECT_GT(ScaleX(), 1.f);
    EXPECT_LT(ScaleX(), 1.2f);

    loop.StepFrames(2, Frame);  // 0.4 s: over, back in Idle with the values from before
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f);
    EXPECT_NEAR(mark->GetTransform()->LocalPosition().y, 7.f, 1e-4f);
    EXPECT_NEAR(mark->GetTransform()->LocalEulerAngles().z, 0.f, 1e-3f);
}

TEST_F(AnimatorTrackTest, ALoopingClipWrapsAndARebindOrAnotherStateRestoresWhatWasDriven) {
    animator->SetTrigger("Spin");
    loop.StepFrames(15, Frame);  // 0.75 s
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().z, 67.5f, 1e-2f);
    loop.StepFrames(10, Frame);  // 1.25 s wraps to 0.25 s
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().z, 22.5f, 1e-2f);

    animator->SetTrigger("Pop");  // leaves the spin midway
    loop.StepFrames(4, Frame);
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().z, 0.f, 1e-3f);
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-4f);
    animator->Rebind();
    EXPECT_FLOAT_EQ(ScaleX(), 1.f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.8f);
}

// The scene is the only owner; a clip event destroys the tracks' targets midway (one now,
// one at the end of the frame), and later one destroys the animator's own object.
TEST_F(AnimatorTrackTest, TargetsOrTheAnimatorDestroyedWhileTheClipPlaysAreSkipped) {
    std::weak_ptr<Animator> watch = animator;
    std::weak_ptr<GameObject> rootWatch = root, faceWatch = face, markWatch = mark;
    animator->AnimationEventRaised.Add([rootWatch, markWatch](const AnimationEventInfo&) {
        auto owner = rootWatch.lock();
        if (!owner) return;
        if (auto target = owner->FindChild("Face")) {
            Engine::Scene::DestroyImmediate(markWatch.lock());
            Engine::Scene::Destroy(target);
        } else {
            Engine::Scene::Destroy(owner);
        }
    });
    animator->SetTrigger("Pop");
    animator.reset();
    image.reset();
    root.reset();
    face.reset();
    mark.reset();
    loop.StepFrames(8, Frame);  // past the event and the clip's end
    EXPECT_TRUE(faceWatch.expired());
    EXPECT_TRUE(markWatch.expired());
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->GetCurrentAnimatorStateInfo(0).name, "Idle");

    // The "Pop" clip again, now with no target left, and its event destroys the root.
    watch.lock()->SetTrigger("Pop");
    loop.StepFrames(5, Frame);
    EXPECT_TRUE(rootWatch.expired());
    EXPECT_TRUE(watch.expired());
}
