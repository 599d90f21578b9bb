/*
 * Runs a counter and its label on one object and steps frames by hand to see the count start,
 * restart, stop and end with its object. The counter finds the label itself, as no test sets it.
 * Checks in the middle of a count use bounds, not exact numbers, since the value depends on the
 * frame time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Animation/BurstAnimator.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"

namespace {

using Core::UI::BurstAnimator;
using Engine::Scene::GameObject;

class BurstAnimatorTest : public ::testing::Test {
protected:
    BurstAnimatorTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        // The tweens are global too; leftovers from another test would go on running.
        Engine::Tween::Tweens::Clear();
        auto object = GameObject::CreateUI("Count");
        // Added before the counter, whose Awake looks for a label on the object.
        label = object->AddComponent<Engine::UI::Text>();
        counter = object->AddComponent<BurstAnimator>();
    }
    ~BurstAnimatorTest() override {
        Engine::Tween::Tweens::Clear();
        Engine::Scene::SceneManager::Instance().Reset();
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<BurstAnimator> counter;
};

TEST_F(BurstAnimatorTest, ZeroDurationShowsTheValueAtOnceWithOrWithoutGroups) {
    counter->SetUseNumberGroups(true);
    counter->Animate(1500, 0.f);
    EXPECT_EQ(label->GetText(), "1 500");
    counter->SetUseNumberGroups(false);
    counter->Animate(1500, 0.f);
    EXPECT_EQ(label->GetText(), "1500");
}

TEST_F(BurstAnimatorTest, CountsToTheValueAndANewCountStartsFromTheNumberShown) {
    counter->Animate(100, 1.f);
    EXPECT_NEAR(counter->Remains(), 1.f, 1e-4f);
    loop.StepFrames(30);
    const int shown = counter->Current();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    EXPECT_EQ(label->GetText(), std::to_string(shown));

    counter->Animate(0, 0.5f);
    loop.Step();
    // One frame into the way down from the number shown, not from 100.
    EXPECT_LE(counter->Current(), shown);
    EXPECT_GT(counter->Current(), 0);
    loop.StepFrames(40);
    EXPECT_EQ(counter->Current(), 0);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_FLOAT_EQ(counter->Remains(), 0.f);
}

TEST_F(BurstAnimatorTest, StopLeavesTheNumberWhereTheCountWas) {
    counter->Animate(100, 1.f);
    loop.StepFrames(30);
    counter->Stop();
    const int shown = counter->Current();
    // Long enough for the count to have ended if it still ran.
    loop.StepFrames(60);
    EXPECT_EQ(counter->Current(), shown);
    EXPECT_FLOAT_EQ(counter->Remains(), 0.f);
}

TEST_F(BurstAnimatorTest, ACountOutlivedByItsObjectDoesNotTouchIt) {
    counter->Animate(100, 1.f);
    std::weak_ptr<BurstAnimator> watch = counter;
    Engine::Scene::DestroyImmediate(counter->GetGameObject());
    // The fixture's own handles must go too, or the counter would stay alive.
    counter.reset();
    label.reset();
    // Runs past the tween's planned end, so a late step or completion would show up.
    loop.StepFrames(90);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
