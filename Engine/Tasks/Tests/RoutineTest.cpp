/*
 * Small coroutines push entries such as "s1@1" (text, then frame number) to a Trace, so comparing
 * the whole vector checks order and timing together. In the runner tests a TestLoop supplies the
 * frames: Start or Run executes the first step inside the call, and loop.Step() or StepFrames()
 * brings on the later ones. A weak pointer to an object that a coroutine owns shows when that
 * coroutine's frame is freed. One test needs neither runner nor loop and drives the routine
 * through MoveNext itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/RoutineRunner.h"

using namespace Engine::Tasks;
using Engine::Log::LogCapture;
using Engine::Runtime::Phase;
using Engine::Runtime::TestLoop;
using Engine::Runtime::Time;

namespace {

using Trace = std::vector<std::string>;

std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

// With count 2 there are two yields, so three steps: "s0" and "s1", then a last step that only
// records the end. The name is taken by value because the frame reads it long after the call has
// returned.
Routine Steps(std::string name, int count, Trace* trace) {
    for (int i = 0; i < count; ++i) {
        trace->push_back(At(name + std::to_string(i)));
        co_yield nullptr;
    }
    trace->push_back(At(name + " end"));
}

Routine Inner(Trace* trace) {
    trace->push_back(At("inner 0"));
    co_yield nullptr;
    trace->push_back(At("inner 1"));
}

Routine Outer(Trace* trace) {
    trace->push_back(At("outer 0"));
    co_yield Inner(trace);
    trace->push_back(At("outer 1"));
    co_yield Delay(0.5);
    trace->push_back(At("outer after delay"));
    co_yield WaitInstruction::Frames(2);
    trace->push_back(At("outer end"));
}

// Never ends by itself. The frame owns the shared pointer, so once the caller has moved its own
// copy in, the int dies exactly when the frame is destroyed.
Routine Holding(std::shared_ptr<int> held, Trace* trace) {
    for (;;) {
        ++*held;
        trace->push_back(At("hold"));
        co_yield nullptr;
    }
}

// The first yield must come before *self is read: Start runs the first step before it returns, and
// only then can the caller assign the handle.
Routine StopsItself(RoutineRunner* runner, RoutineHandle* self, Trace* trace) {
    co_yield nullptr;
    trace->push_back(At("before stop"));
    runner->Stop(*self);
    trace->push_back(At("rest of the step"));
    co_yield nullptr;
    trace->push_back(At("never"));
}

// Yields first, so that the throw happens in a later step and not inside the call that starts the
// routine.
Routine Fails(std::string message) {
    co_yield nullptr;
    throw std::runtime_error(message);
}

Routine WaitsWithToken(CancellationToken token) {
    // Ten seconds is far more than the two frames the test steps, so only the token can end this
    // wait in time.
    co_yield WaitInstruction::Seconds(10, token);
}

Routine Waits(WaitInstruction wait, Trace* trace) {
    co_yield std::move(wait);
    trace->push_back(At("waited"));
}

// Goes on once the task has completed in whatever way; the yield itself does not hand over the
// task's outcome.
Routine YieldsTask(Task<> task, Trace* trace) {
    co_yield task;
    trace->push_back(At("task done"));
}

}  // namespace

TEST(RoutineTest, StartRunsTheFirstStepAtOnceThenOneStepPerFrame) {
    TestLoop loop;
    RoutineRunner runner;
    Trace trace;
    RoutineHandle handle = runner.Start(Steps("s", 2, &trace));
    EXPECT_EQ(trace, Trace{"s0@0"});
    EXPECT_TRUE(runner.IsRunning(handle));
    // The run ends at frame 2; the third frame shows that nothing is stepped after the end.
    loop.StepFrames(3);
    EXPECT_EQ(trace, (Trace{"s0@0", "s1@1", "s end@2"}));
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(RoutineTest, NestedRoutinesAndWaitsRunInTurn) {
    TestLoop loop;
    RoutineRunner runner;
    Trace trace;
    runner.Start(Outer(&trace));
    loop.StepFrames(40);
    // The nested routine's first step runs inside the yielding step; the outer one goes on
    // the frame after the nested one ends. Half a second is 30 frames at 60 per second.
    EXPECT_EQ(trace, (Trace{"outer 0@0", "inner 0@0", "inner 1@1", "outer 1@2", "outer after delay@32",
                            "outer end@34"}));
}

TEST(RoutineTest, StopEndsARunAndFreesItsRoutines) {
    TestLoop loop;
    RoutineRunner runner;
    Trace trace;
    auto held = std::make_shared<int>(0);
    // The weak pointer has to be taken before held is moved into the coroutine, since held is null
    // afterwards.
    std::weak_ptr<int> watch = held;
    RoutineHandle handle = runner.Start(Holding(std::move(held), &trace));
    loop.Step();
    EXPECT_TRUE(runner.Stop(handle));
    // The first Stop already removed the run, so a stale handle gives false and has no other
    // effect.
    EXPECT_FALSE(runner.Stop(handle));
    EXPECT_TRUE(watch.expired());
    loop.Step();
    EXPECT_EQ(trace, (Trace{"hold@0", "hold@1"}));

    // Stopped from inside its own step: the step finishes, no further one runs.
    trace.clear();
    RoutineHandle self;
    self = runner.Start(StopsItself(&runner, &self, &trace));
    // Two frames have passed already, so the silent first step ran at frame 2 and the stop comes
    // at frame 3. The second step here would record "never" at frame 4 if the run were still
    // alive.
    loop.StepFrames(2);
    EXPECT_EQ(trace, (Trace{"before stop@3", "rest of the step@3"}));
    EXPECT_FALSE(runner.IsRunning(self));
}

TEST(RoutineTest, AFailureIsLoggedAndACancellationIsNot) {
    TestLoop loop;
    RoutineRunner runner;
    LogCapture log;
    CancellationTokenSource cts;
    RoutineHandle failing = runner.Start(Fails("boom"));
    RoutineHandle waiting = runner.Start(WaitsWithToken(cts.Token()));
    cts.Cancel();
    loop.StepFrames(2);
    EXPECT_FALSE(runner.IsRunning(failing));
    EXPECT_FALSE(runner.IsRunning(waiting));
    // Comparing the complete list also proves that the cancelled run left no entry.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[Tasks] Routine failed: boom"});
}

TEST(RoutineTest, RunTurnsARoutineIntoATask) {
    TestLoop loop;
    RoutineRunner runner;
    Trace trace;
    Task<> done = runner.Run(Steps("r", 1, &trace));
    loop.Step();
    EXPECT_TRUE(done.IsCompletedSuccessfully());

    // The exception that Start would log is stored in the task here, and Result throws it to the
    // caller.
    Task<> failed = runner.Run(Fails("into the task"));
    loop.Step();
    EXPECT_THROW(failed.Result(), std::runtime_error);

    CancellationTokenSource cts;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    // The token belongs to the run, not to the routine: Holding knows nothing of it and is
    // destroyed at its current yield.
    Task<> canceled = runner.Run(Holding(std::move(held), &trace), cts.Token());
    cts.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());  // at once, inside Cancel
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(RoutineTest, WaitInstructions) {
    TestLoop loop;
    RoutineRunner runner;
    Trace trace;
    // Scale 0 stops scaled time but not frames or real time, which separates Seconds from
    // RealtimeSeconds below.
    Time::SetTimeScale(0.f);
    int polls = 0;
    // First asked in the frame after the start, so polls reaches 3 at frame 3. The count is still
    // 3 at the end because a satisfied predicate is not asked again.
    runner.Start(Waits(WaitInstruction::Until([&] { return ++polls == 3; }), &trace));
    runner.Start(Waits(WaitInstruction::Seconds(0.1), &trace));
    // A tenth of a second is 6 frames at 60 per second, hence "waited@6".
    runner.Start(Waits(WaitInstruction::RealtimeSeconds(0.1), &trace));
    CompletionSource<> source;
    runner.Start(YieldsTask(source.Task(), &trace));
    auto late = loop.Loop().Subscribe(Phase::LateTick, [&] { trace.push_back(At("late")); });
    // Started between frames, so the next end of frame is that of frame 1. Its entry follows
    // "late@1", whereas the other waits resume ahead of the "late" entry of their frame.
    runner.Start(Waits(WaitInstruction::EndOfFrame(), &trace));
    loop.StepFrames(6);
    // Set after frame 6 has finished, so the waiting routine sees it in frame 7.
    source.TrySetResult();
    loop.Step();
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(trace, (Trace{"late@1", "waited@1", "late@2", "waited@3", "late@3", "late@4", "late@5",
                            "waited@6", "late@6", "task done@7", "late@7"}));
    EXPECT_EQ(runner.Count(), 1u);  // the scaled wait is frozen at time scale 0
}

TEST(RoutineTest, ARoutineCanBeSteppedByHand) {
    Trace trace;
    Routine routine = Outer(&trace);
    EXPECT_TRUE(trace.empty());  // lazy until stepped
    ASSERT_TRUE(routine.MoveNext());
    ASSERT_EQ(routine.CurrentKind(), Routine::YieldKind::Nested);
    // Taking the nested routine out makes the caller its owner, who must step it to its end before
    // going on with the outer one, as the runner would.
    Routine inner = routine.TakeNested();
    EXPECT_TRUE(inner.MoveNext());
    EXPECT_FALSE(inner.MoveNext());
    EXPECT_TRUE(inner.IsDone());
    ASSERT_TRUE(routine.MoveNext());
    ASSERT_EQ(routine.CurrentKind(), Routine::YieldKind::Wait);
    EXPECT_EQ(routine.CurrentWait().Kind(), WaitInstruction::WaitKind::Seconds);
    EXPECT_DOUBLE_EQ(routine.CurrentWait().SecondsToWait(), 0.5);
    // MoveNext does not look at the wait: it passes the half second at once and stops at the
    // Frames(2) yield. Honouring waits is up to whoever steps the routine.
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    // Stepping a finished routine is allowed and keeps returning false.
    EXPECT_FALSE(routine.MoveNext());

    Routine failing = Fails("by hand");
    EXPECT_TRUE(failing.MoveNext());
    EXPECT_THROW(failing.MoveNext(), std::runtime_error);
    EXPECT_TRUE(failing.IsDone());
}

TEST(RoutineTest, ARunnerMadeBeforeTheLoopStillRuns) {
    // The order of these two locals is the point of the test: a subscription made in the runner's
    // constructor would be lost to the loop's reset. The runner is also destroyed after the loop.
    RoutineRunner runner;
    TestLoop loop;  // resets the main loop's subscriptions
    Trace trace;
    runner.Start(Steps("late", 1, &trace));
    loop.Step();
    EXPECT_EQ(trace, (Trace{"late0@0", "late end@1"}));
}
