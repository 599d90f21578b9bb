/*
 * Runs the shortcut tweens against real scene objects. One test moves, scales and rotates a
 * transform and compares it half way; the other destroys an object in mid-tween and checks that
 * its property tweens stop where they were. The fixture resets the shared scene manager before and
 * after each test, so objects don't carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenShortcuts.h"

using namespace Engine::Tween;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

namespace {

constexpr float Frame = 0.1f;

// Stands in for anything with an alpha, such as a canvas group.
class Fader : public Engine::Scene::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    float _alpha = 1.f;
    Color _color = Color::White();
};

class TweenShortcutsTest : public ::testing::Test {
protected:
    TweenShortcutsTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    void TearDown() override {
        // Tweens go first, so none is left aimed at an object when the scenes are reset.
        Tweens::Clear();
        Engine::Scene::SceneManager::Instance().Reset();
    }
    Engine::Runtime::TestLoop loop;
};

}  // namespace

TEST_F(TweenShortcutsTest, TransformsMoveScaleAndRotate) {
    auto object = GameObject::Create("mover");
    auto transform = object->GetTransform();
    TweenShortcuts::LocalMove(transform, Vec3{10.f, 0.f, 0.f}, 1.f)->SetEase(Ease::Linear);
    // From sets the start explicitly: 1 to 2 gives 1.5 half way.
    TweenShortcuts::Scale(transform, 2.f, 1.f)->SetEase(Ease::Linear)->From(Vec3{1.f, 1.f, 1.f});
    TweenShortcuts::LocalRotate(transform, Vec3{0.f, 0.f, 90.f}, 1.f)->SetEase(Ease::Linear);
    loop.StepFrames(5, Frame);
    EXPECT_TRUE(Vec3::Approximately(transform->LocalPosition(), Vec3{5.f, 0.f, 0.f}));
    EXPECT_TRUE(Vec3::Approximately(transform->LocalScale(), Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_NEAR(transform->LocalEulerAngles().z, 45.f, 1e-2f);
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // All three tweens have the transform as their target. Passing true completes them, so the
    // position lands on 10 instead of staying at 5.
    EXPECT_EQ(Tweens::Kill(transform, true), 3);
    EXPECT_TRUE(Vec3::Approximately(transform->LocalPosition(), Vec3{10.f, 0.f, 0.f}));
}

TEST_F(TweenShortcutsTest, PropertyTweensDieWithTheirObject) {
    auto object = GameObject::Create("fader");
    auto fader = object->AddComponent<Fader>();
    int completions = 0;
    TweenShortcuts::Fade(fader, 0.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    TweenShortcuts::Color(fader, Color::Black(), 1.f)->SetEase(Ease::Linear);
    loop.StepFrames(3, Frame);
    // 0.3 s of a 1 s fade from 1 to 0 leaves 0.7.
    EXPECT_NEAR(fader->Alpha(), 0.7f, 1e-4f);
    EXPECT_NEAR(fader->GetColor().r, 0.7f, 1e-4f);
    Engine::Scene::Destroy(object);
    loop.StepFrames(3, Frame);
    // Had the tween lived on, these three frames would have brought it to 0.4.
    EXPECT_NEAR(fader->Alpha(), 0.7f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens::IsTweening(fader));
}
