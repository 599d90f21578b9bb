#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Runtime/TestLoop.h"

using namespace Engine::Runtime;

TEST(MainLoopTest, RunsPhasesInFrameOrderThenByOrderAndArrival) {
    TestLoop loop;
    std::vector<std::string> calls;
    auto a = loop.Loop().Subscribe(Phase::EndOfFrame, [&] { calls.push_back("end"); });
    auto b = loop.Loop().Subscribe(Phase::Tick, [&] { calls.push_back("tick-late-order"); }, 10);
    auto c = loop.Loop().Subscribe(Phase::Tick, [&] { calls.push_back("tick-1"); });
    auto d = loop.Loop().Subscribe(Phase::Tick, [&] { calls.push_back("tick-2"); });
    auto e = loop.Loop().Subscribe(Phase::LateTick, [&] { calls.push_back("late"); });
    auto f = loop.Loop().Subscribe(Phase::PollEvents, [&] { calls.push_back("poll"); });
    loop.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"poll", "tick-1", "tick-2", "tick-late-order", "late", "end"}));
}

TEST(MainLoopTest, SubscriptionsEndedDuringAFrameStopAtOnceAndSelfRemovalIsSafe) {
    TestLoop loop;
    int first = 0, second = 0;
    Subscription other;
    Subscription self;
    self = loop.Loop().Subscribe(Phase::Tick, [&] {
        ++first;
        self.Reset();
        other.Reset();
    });
    other = loop.Loop().Subscribe(Phase::Tick, [&] { ++second; });
    loop.StepFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    {
        auto scoped = loop.Loop().Subscribe(Phase::Tick, [&] { ++second; });
        loop.Step();
    }
    loop.Step();
    EXPECT_EQ(second, 1);
}

TEST(MainLoopTest, TimeScaleScalesDeltaButNotRealtime) {
    TestLoop loop;
    Time::SetTimeScale(0.5f);
    loop.StepFrames(60, 1.f / 60);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-4);
    EXPECT_EQ(Time::FrameCount(), 60);
    Time::SetTimeScale(0.f);
    loop.Step();
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.f);
}

TEST(SignalTest, DuplicatesRunTwiceAndRemoveTakesOneOccurrence) {
    Signal<int> signal;
    std::vector<int> seen;
    auto h1 = signal.Add([&](int v) { seen.push_back(v); });
    signal.Add([&](int v) { seen.push_back(v * 10); });
    signal.Add([&](int v) { seen.push_back(v); });
    signal.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 1}));
    EXPECT_TRUE(signal.Remove(h1));
    EXPECT_FALSE(signal.Remove(h1));
    seen.clear();
    signal(2);
    EXPECT_EQ(seen, (std::vector<int>{20, 2}));
}
