/*
 * Checks how a progress bar turns values into the size of its fill and how its animated updates
 * end. The fixture builds a 400 by 40 bar with a fill child, so a horizontal fill is the value
 * times 400. Tests start an update, step the loop by fixed times and then read the value, the fill
 * and the state of the task. A one-argument update acts at once, without a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/UI/Lists/ProgressBar.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace {

using Core::UI::ProgressBar;
using Core::UI::ProgressBarDirection;
using Core::UI::ProgressBarMode;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        auto object = GameObject::CreateUI("Bar");
        object->GetRectTransform()->SetSizeDelta({400.f, 40.f});
        auto fillObject = GameObject::CreateUI("Fill", object);
        fill = fillObject->GetRectTransform();
        fill->SetSizeDelta({0.f, 40.f});
        bar = object->AddComponent<ProgressBar>();
        bar->SetFill(fill);
    }
    ~ProgressBarTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Scene::RectTransform> fill;
    std::shared_ptr<ProgressBar> bar;
};

TEST_F(ProgressBarTest, ValuesOutsideTheRangeAreKeptButTheFillIsClamped) {
    bar->UpdateValue(1.4f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.4f);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 400.f);
    bar->UpdateValue(-0.2f);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 0.f);
    bar->SetDirection(ProgressBarDirection::Vertical);
    bar->UpdateValue(0.5f);
    // Half of the bar's height of 40; the width stays at the 0 set by the update before.
    EXPECT_FLOAT_EQ(fill->SizeDelta().y, 20.f);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 0.f);
}

TEST_F(ProgressBarTest, SpeedModeTakesDistanceOverSpeedWhateverTheDuration) {
    bar->SetMode(ProgressBarMode::Speed);
    bar->SetSpeed(2.f);
    bar->UpdateValue(0.2f);
    std::vector<float> steps;
    // The distance 0.6 at speed 2 takes 0.3 seconds, not the 5 passed in: three steps of 0.1.
    auto task = bar->UpdateValue(0.8f, 5.f, false, [&steps](float v) { steps.push_back(v); });
    loop.Step(0.1f);
    loop.Step(0.1f);
    EXPECT_FALSE(task.IsCompleted());
    loop.Step(0.1f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 320.f);
    // The callback gets the starting value too: 0.2, 0.4, 0.6 and 0.8.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps.front(), 0.2f);
    EXPECT_NEAR(steps[1], 0.4f, 1e-5f);

    // The bar is already at the target, so the task completes without a step.
    auto same = bar->UpdateValue(0.8f, 5.f, false);
    EXPECT_TRUE(same.IsCompleted());
}

TEST_F(ProgressBarTest, ZeroDurationSetsTheTargetAtOnce) {
    auto task = bar->UpdateValue(0.6f, 0.f, false);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
}

// A speed of zero or below would divide by zero; the bar moves at once and says why.
TEST_F(ProgressBarTest, NonPositiveSpeedSetsTheTargetAtOnce) {
    for (float speed : {0.f, -1.f}) {
        bar->SetMode(ProgressBarMode::Speed);
        bar->SetSpeed(speed);
        // Back to 0 first, or the second pass would start at its own target of 0.5.
        bar->UpdateValue(0.f);
        auto task = bar->UpdateValue(0.5f, 1.f, false);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
        EXPECT_FLOAT_EQ(fill->SizeDelta().x, 200.f);
    }
    // One line for each of the two speeds; the plain resets to 0 log nothing.
    EXPECT_EQ(log.Count("[ProgressBar] Speed"), 2);
}

TEST_F(ProgressBarTest, CancellationKeepsTheValueReachedAndRaises) {
    Engine::Tasks::CancellationTokenSource cts;
    auto task = bar->UpdateValue(1.f, 1.f, false, {}, cts.Token());
    loop.Step(0.25f);
    cts.Cancel();
    // The time of this step no longer counts: a quarter of the one-second run was reached before
    // the cancellation, and 0.25 stays.
    loop.Step(0.25f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-5f);
}

TEST_F(ProgressBarTest, ADestroyedFillEndsTheAnimationQuietly) {
    std::weak_ptr<ProgressBar> watch = bar;
    std::weak_ptr<GameObject> object = bar->GetGameObject();
    // Destroys the bar's object, and the fill under it, from inside the animation's own callback.
    // The weak capture keeps the callback from holding that object alive.
    auto task = bar->UpdateValue(1.f, 1.f, false, [object](float value) {
        auto held = object.lock();
        if (held && value > 0.2f) Engine::Scene::DestroyImmediate(held);
    });
    // With the test's references gone, the expired `watch` below shows that the ended animation
    // does not hold the bar either.
    bar.reset();
    fill.reset();
    loop.StepFrames(10, 0.1f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_TRUE(watch.expired());
}

}  // namespace
