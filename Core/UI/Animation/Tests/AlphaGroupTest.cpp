/*
 * Checks the alpha group in a test scene: a follower tracks its parent through the curve only
 * while enabled, and a new fade replaces a running one. Frames are stepped by hand through the
 * loop, so late ticks and tweens advance just when a test asks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Animation/AlphaGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::Scene::GameObject;

class AlphaGroupTest : public ::testing::Test {
protected:
    // The scene manager is shared by the tests, so it is reset before and after.
    AlphaGroupTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~AlphaGroupTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    Engine::Runtime::TestLoop loop;
};

TEST_F(AlphaGroupTest, AChildFollowsItsParentThroughItsCurveWhenTheParentChangesAndWhenEnabled) {
    auto parentObject = GameObject::CreateUI("Parent");
    auto parent = parentObject->AddComponent<Core::UI::AlphaGroup>();
    auto childObject = GameObject::CreateUI("Child", parentObject);
    // Inactive while it is set up: OnEnable reads SyncWithParent, which has to be set by then.
    childObject->SetActive(false);
    auto text = childObject->AddComponent<Engine::UI::Text>();
    auto sprite = GameObject::Create("Sprite", childObject)->AddComponent<Engine::Render::SpriteRenderer>();
    auto child = childObject->AddComponent<Core::UI::AlphaGroup>();
    child->SetTexts({text});
    child->SetSpriteRenderers({sprite});
    child->SyncWithParent = true;
    child->ParentAlpha = Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 0.5f);

    parent->SetAlpha(0.8f);
    childObject->SetActive(true);
    EXPECT_NEAR(child->Alpha(), 0.4f, 1e-4f) << "when the child is enabled";
    // The child drops to 0.1 here; the next call only stores 0.8, which the late tick applies, and
    // 0.8 * 0.5 = 0.4 again.
    parent->SetAlpha(0.2f);
    parent->SetAlphaValue(0.8f);
    loop.Step();
    EXPECT_NEAR(child->Alpha(), 0.4f, 1e-4f) << "when the parent changes";
    EXPECT_NEAR(text->Alpha(), 0.4f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().a, 0.4f, 1e-4f);
    childObject->SetActive(false);
    parent->SetAlpha(1.f);
    // Still 0.4 and not 0.5, which the curve would give for 1.
    EXPECT_NEAR(child->Alpha(), 0.4f, 1e-4f) << "a disabled child follows no more";
}

TEST_F(AlphaGroupTest, ANewAnimationStopsTheRunningOneWhereItIsAndStartsFromItsOwnValue) {
    auto group = GameObject::CreateUI("Group")->AddComponent<Core::UI::AlphaGroup>();
    group->AlphaAnimationEasing = Engine::Tween::Ease::Linear;
    group->AnimateAlpha(0.f, 1.f, 1.f);
    loop.StepFrames(30);
    EXPECT_GT(group->Alpha(), 0.3f);
    group->AnimateAlpha(1.f, 0.f, 1.f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    float last = 1.f;
    for (int i = 0; i < 30; ++i) {
        loop.Step();
        EXPECT_LE(group->Alpha(), last + 1e-6f) << "the old animation no longer pulls it up";
        last = group->Alpha();
    }
    // Together with the 30 frames before, enough to finish the fade.
    loop.StepFrames(40);
    EXPECT_NEAR(group->Alpha(), 0.f, 1e-4f);
}

}  // namespace
