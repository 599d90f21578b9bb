/*
 * Checks that a UIHole applies its values once for a change and not again while they stay the
 * same, and that its centre is converted to overlay pixels.
 */
#include "Core/UI/Windows/UIHole.h"

#include <gtest/gtest.h>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace {

TEST(UIHoleTest, AChangedValueAppliesInTheSameFrameAndUnchangedValuesApplyNothing) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto hole = Engine::Scene::GameObject::CreateUI("Hole")->AddComponent<Core::UI::UIHole>();
    hole->SetState(true);
    EXPECT_EQ(hole->Applies(), 1) << "switching on applies at once";
    loop.Step();
    EXPECT_EQ(hole->Applies(), 1);
    hole->SetRadius(0.3f);
    loop.Step();
    EXPECT_EQ(hole->Applies(), 2);
    // Frames without a change must leave the count at 2.
    loop.StepFrames(3);
    EXPECT_EQ(hole->Applies(), 2);
    hole->SetCenter({0.25f, 0.75f});
    loop.Step();
    EXPECT_EQ(hole->Applies(), 3);

    // The centre is in screen fractions from the bottom left; the screen's y runs down.
    const auto& overlay = hole->OverlayFor(400, 800);
    // x is 0.25 * 400 = 100, and y is flipped: (1 - 0.75) * 800 = 200.
    EXPECT_FLOAT_EQ(overlay.Center().x, 100.f);
    EXPECT_FLOAT_EQ(overlay.Center().y, 200.f);
    hole->SetState(false);
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
