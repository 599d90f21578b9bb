/*
 * Checks the click gate twice: through the button's two event entries with different gaps, and by
 * direct calls to TryHandleClick. The test loop moves time forward, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Base/ClickTimeoutButton.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace {

using Core::UI::ClickTimeoutButton;

// The seconds between two taps and the number of clicks that should get through.
struct GapCase {
    float gap;
    int clicks;
};

class ClickTimeoutButtonTest : public ::testing::TestWithParam<GapCase> {
protected:
    ClickTimeoutButtonTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    // The body runs before the members are destroyed, so the scene is emptied while the loop still
    // exists.
    ~ClickTimeoutButtonTest() override { Engine::Scene::SceneManager::Instance().Reset(); }
    Engine::Runtime::TestLoop loop;
};

TEST_P(ClickTimeoutButtonTest, TwoTapsCountByTheirRealTimeGap) {
    auto button = Engine::Scene::GameObject::CreateUI("Button")->AddComponent<ClickTimeoutButton>();
    int clicks = 0;
    button->OnClick().AddListener([&clicks] { ++clicks; });
    // Paused game: the gate runs on real time.
    Engine::Runtime::Time::SetTimeScale(0.f);
    loop.Step(0.25f);
    Engine::UI::PointerEventData data;
    button->OnPointerClick(data);
    loop.Step(GetParam().gap);
    // The second tap comes in as a submit, which shows that both entries share one gate.
    button->OnSubmit();
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The first tap at 0.25 would block until 0.75. A gap of 0.3 falls inside, 0.5 lands on the limit
// and is refused, 0.6 passes.
INSTANTIATE_TEST_SUITE_P(ClickTimeoutButton, ClickTimeoutButtonTest,
                         ::testing::Values(GapCase{0.3f, 1}, GapCase{0.5f, 1}, GapCase{0.6f, 2}));

TEST(ClickTimeoutButtonGate, TryHandleClickArmsTheGate) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto button = Engine::Scene::GameObject::CreateUI("Button")->AddComponent<ClickTimeoutButton>();
    EXPECT_TRUE(button->TryHandleClick());
    // No step lies between the two calls, so the second meets the gate that the first has armed.
    EXPECT_FALSE(button->TryHandleClick());
    loop.Step(0.6f);
    EXPECT_TRUE(button->TryHandleClick());
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
