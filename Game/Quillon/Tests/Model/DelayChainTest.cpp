/*
 * Checks how DelayChain spaces out calls, using a hand-driven clock and a stepped loop so that no
 * real time has to pass. Each WaitNext returns a task: it is complete at once if the interval
 * since the previous slot is over, and otherwise completes while the loop is stepped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Game/Quillon/Model/DelayChain.h"

using namespace Game::Quillon;
using Core::Common::TimeSpan;

namespace {

TimeSpan Seconds(double s) {
    // The cast to TimeSpan's whole ticks truncates towards zero.
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(s));
}

struct DelayChainFixture : ::testing::Test {
    DelayChainFixture() { Core::Common::TimeMachine::SetClockSource(clock); }
    // Clears the process-wide clock source so that later tests do not keep reading this fixture's
    // clock.
    ~DelayChainFixture() override { Core::Common::TimeMachine::SetClockSource(nullptr); }

    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>();
    Engine::Runtime::TestLoop loop;
};

}  // namespace

TEST_F(DelayChainFixture, CallsAtOneMomentEndOneIntervalApart) {
    DelayChain chain(Seconds(0.3));
    std::vector<Engine::Tasks::Task<>> waits;
    // The three calls share one moment, so they queue at 0, 0.3 and 0.6 s.
    for (int i = 0; i < 3; ++i) waits.push_back(chain.WaitNext());
    EXPECT_TRUE(waits[0].IsCompleted());

    const float dt = 0.01f;
    std::vector<double> ends(3, -1.0);
    ends[0] = Engine::Runtime::Time::TimeSinceStart();
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            for (std::size_t i = 1; i < 3; ++i) {
                if (ends[i] < 0 && waits[i].IsCompleted()) ends[i] = Engine::Runtime::Time::TimeSinceStart();
            }
            return waits[2].IsCompleted();
        },
        200, dt));
    if (ends[2] < 0) ends[2] = Engine::Runtime::Time::TimeSinceStart();
    EXPECT_EQ(ends[0], 0.0);
    EXPECT_NEAR(ends[1], 0.3, dt + 1e-6);
    EXPECT_NEAR(ends[2], 0.6, dt + 1e-6);
    // The upper bounds allow one frame of lateness because completion is seen once per step. The
    // lower bounds allow rounding and nothing more: a wait must not end early.
    EXPECT_GE(ends[1], 0.3 - 1e-6);
    EXPECT_GE(ends[2], 0.6 - 1e-6);
}

TEST_F(DelayChainFixture, CallsSpacedWiderThanTheIntervalNeverWait) {
    DelayChain chain(Seconds(0.3));
    EXPECT_TRUE(chain.WaitNext().IsCompleted());
    clock->Advance(Seconds(0.5));
    EXPECT_TRUE(chain.WaitNext().IsCompleted());
    // The second call at 0.5 s holds the slot until 0.8 s, and the clock now reads 0.6 s. Thirty
    // steps of 0.01 s give 0.3 s, enough for the 0.2 s left.
    clock->Advance(Seconds(0.1));  // 0.2 s of the interval left
    auto wait = chain.WaitNext();
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(loop.StepUntil([&] { return wait.IsCompleted(); }, 30, 0.01f));
}

TEST_F(DelayChainFixture, AWaitOutlivesItsChain) {
    auto chain = std::make_unique<DelayChain>(Seconds(0.3));
    auto first = chain->WaitNext();
    auto second = chain->WaitNext();
    // The second wait is still pending here, so it must not depend on the chain object to finish.
    chain.reset();
    EXPECT_TRUE(loop.StepUntil([&] { return second.IsCompleted(); }, 100, 0.01f));
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}
