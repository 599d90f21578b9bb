/*
 * Steps a timed wait by hand and checks what it reports to its callback and when it ends. Each
 * step adds the current frame's time, so tests set a frame and then call MoveNext. The engine's
 * clock is shared, so the fixture resets it around each test.
 */
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Runtime/Time.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/WaitForProcess.h"

namespace {

using Game::CoreKernel::AnimationsGraph::Animations::WaitForProcess;

class WaitForProcessTest : public ::testing::Test {
protected:
    WaitForProcessTest() { Engine::Runtime::Time::Reset(); }
    ~WaitForProcessTest() override { Engine::Runtime::Time::Reset(); }
    static void Frame(float dt) { Engine::Runtime::Time::BeginFrame(dt); }
};

TEST_F(WaitForProcessTest, ReportsProgressEveryFrameAndEndsAtItsDuration) {
    std::vector<std::pair<float, float>> reports;
    WaitForProcess wait(0.25f, [&](float time, float duration) { reports.emplace_back(time, duration); });
    int steps = 0;
    bool goesOn = true;
    while (goesOn) {
        Frame(0.1f);
        goesOn = wait.MoveNext();
        ++steps;
    }
    // Time passes 0.1, 0.2 and 0.3 s, and the third step reaches 0.25. The report is capped at the
    // duration, while Current keeps the uncapped 0.3.
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FLOAT_EQ(reports[0].first, 0.1f);
    EXPECT_EQ(reports.back(), (std::pair{0.25f, 0.25f}));
    EXPECT_FLOAT_EQ(std::get<float>(wait.Current()), 0.3f);

    wait.Reset();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(wait.Current()));
    Frame(0.1f);
    EXPECT_TRUE(wait.MoveNext());
    // Would be 0.4 if Reset kept the time already passed.
    EXPECT_FLOAT_EQ(std::get<float>(wait.Current()), 0.1f);
}

TEST_F(WaitForProcessTest, ZeroDurationEndsOnTheFirstStepAfterOneReport) {
    std::vector<std::pair<float, float>> reports;
    WaitForProcess wait(0.f, [&](float time, float duration) { reports.emplace_back(time, duration); });
    Frame(0.1f);
    EXPECT_FALSE(wait.MoveNext());
    EXPECT_EQ(reports, (std::vector<std::pair<float, float>>{{0.f, 0.f}}));
    // Without a callback it just waits.
    WaitForProcess silent(0.15f, nullptr);
    // No new frame is begun, so both steps add the same 0.1 s: 0.1 is short of 0.15, 0.2 is past
    // it.
    EXPECT_TRUE(silent.MoveNext());
    EXPECT_FALSE(silent.MoveNext());
}

TEST_F(WaitForProcessTest, ACallbackMayDropTheLastOwnerOfTheWait) {
    std::unique_ptr<WaitForProcess> wait;
    int calls = 0;
    wait = std::make_unique<WaitForProcess>(1.f, [&](float, float) {
        ++calls;
        wait.reset();
    });
    Frame(0.1f);
    // The callback empties the owner during the step, so the call goes through a plain pointer,
    // which must not be used afterwards. MoveNext still has to return its result once the object
    // is gone.
    WaitForProcess* raw = wait.get();
    EXPECT_TRUE(raw->MoveNext());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wait, nullptr);
}

}  // namespace
