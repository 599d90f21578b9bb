#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WaitInstruction.h"

using namespace Engine::Tasks;
using Engine::Runtime::TestLoop;
using Engine::Runtime::Time;

namespace {

using Trace = std::vector<std::string>;

std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

// A manager as the game has them: it cancels its source when it goes, and it runs routines.
struct Manager {
    CancellationTokenSource cts;
    RoutineRunner runner;
    ~Manager() { cts.Cancel(); }
};

// Frees the only owner of a manager after one wait: the manager goes in the middle of the
// frame's pass over the waits.
Task<> Release(std::shared_ptr<std::shared_ptr<Manager>> slot, Trace* trace) {
    co_await Delay(0.0);
    trace->push_back(At("release"));
    slot->reset();
}

using Wait = std::function<Task<>(CancellationToken, std::weak_ptr<Manager>)>;

struct WaitCase {
    const char* name;
    Wait wait;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

Task<> WaitOnDelay(CancellationToken token, std::weak_ptr<Manager>) {
    co_await Delay(0.0, token);
}
Task<> WaitOnNextFrame(CancellationToken token, std::weak_ptr<Manager>) {
    co_await NextFrame(token);
}
Task<> WaitOnEndOfFrame(CancellationToken token, std::weak_ptr<Manager>) {
    co_await EndOfFrame(token);
}
// The predicate looks at the manager only through a weak handle, as it does not own it.
Task<> WaitOnPredicate(CancellationToken token, std::weak_ptr<Manager> manager) {
    std::function<bool()> never = [manager] { return manager.expired() && false; };
    co_await WaitUntil(never, token);
}

Task<> Victim(Wait wait, CancellationToken token, std::weak_ptr<Manager> manager, Trace* trace) {
    try {
        Task<> waiting = wait(token, manager);
        co_await waiting;
        trace->push_back(At("victim resumed"));
    } catch (const OperationCanceledException&) {
        trace->push_back(At("victim canceled"));
    }
}

class OwnerGoesMidFrameTest : public ::testing::TestWithParam<WaitCase> {};

// The first waiting task frees the manager whose token the next waiting task (queued right after
// it in the same frame) waits on: the next one ends cancelled, in that same frame, and nothing
// stays behind.
TEST_P(OwnerGoesMidFrameTest, TheNextWaiterEndsCancelledInTheSameFrame) {
    TestLoop loop;
    const auto baseline = Scheduler::Main().LiveTaskCount();
    Trace trace;
    auto slot = std::make_shared<std::shared_ptr<Manager>>(std::make_shared<Manager>());
    std::weak_ptr<Manager> watch = *slot;
    CancellationToken token = (*slot)->cts.Token();
    Task<> release = Release(slot, &trace);
    Task<> victim = Victim(GetParam().wait, token, watch, &trace);
    slot.reset();  // the releasing task holds the only owner of the slot

    for (int i = 0; i < 10 && !victim.IsCompleted(); ++i) loop.Step();

    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(release.IsCompletedSuccessfully());
    EXPECT_TRUE(victim.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (Trace{"release@1", "victim canceled@1"}));
    EXPECT_EQ(Scheduler::Main().LiveTaskCount(), baseline);
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Waits, OwnerGoesMidFrameTest,
                         ::testing::Values(WaitCase{"Delay", &WaitOnDelay},
                                           WaitCase{"NextFrame", &WaitOnNextFrame},
                                           WaitCase{"EndOfFrame", &WaitOnEndOfFrame},
                                           WaitCase{"WaitUntil", &WaitOnPredicate}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine Counting(std::shared_ptr<int> held, Trace* trace) {
    for (;;) {
        ++*held;
        trace->push_back(At("counting"));
        co_yield nullptr;
    }
}

Routine Destroys(std::shared_ptr<std::shared_ptr<Manager>> slot, Trace* trace) {
    co_yield nullptr;
    trace->push_back(At("destroys"));
    slot->reset();
}

// A routine of one runner frees the manager that owns the runner queued after it in the same
// frame: that runner's routines are freed and never stepped again.
TEST(HostileLifetimeTest, ARoutineThatFreesTheNextRunnerEndsItsRunsAtOnce) {
    TestLoop loop;
    Trace trace;
    auto first = std::make_unique<RoutineRunner>();
    auto slot = std::make_shared<std::shared_ptr<Manager>>(std::make_shared<Manager>());
    std::weak_ptr<Manager> watch = *slot;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldWatch = held;
    first->Start(Destroys(slot, &trace));
    (*slot)->runner.Start(Counting(std::move(held), &trace));
    slot.reset();

    loop.Step();
    loop.Step();

    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(heldWatch.expired());
    EXPECT_EQ(trace, (Trace{"counting@0", "destroys@1"}));
}

Routine StopsTheNext(RoutineRunner* runner, RoutineHandle* next, Trace* trace) {
    co_yield nullptr;
    trace->push_back(At("stops the next"));
    runner->Stop(*next);
    runner->Start(Counting(std::make_shared<int>(0), trace));  // a new run waits for the next frame
}

// The runner is the only owner of its runs: a step that stops the run queued after it frees
// that run's routine before the pass reaches it.
TEST(HostileLifetimeTest, AStepThatStopsTheNextRunFreesItBeforeItsTurn) {
    TestLoop loop;
    Trace trace;
    RoutineRunner runner;
    RoutineHandle next;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldWatch = held;
    runner.Start(StopsTheNext(&runner, &next, &trace));
    next = runner.Start(Counting(std::move(held), &trace));

    loop.Step();
    EXPECT_TRUE(heldWatch.expired());
    EXPECT_FALSE(runner.IsRunning(next));
    loop.Step();

    EXPECT_EQ(trace, (Trace{"counting@0", "stops the next@1", "counting@1", "counting@2"}));
}

// How a run destroys the manager that owns its own runner.
struct SelfDestruction {
    const char* name;
    Routine (*make)(std::shared_ptr<std::shared_ptr<Manager>> slot, Trace* trace);
    Trace expected;
};

void PrintTo(const SelfDestruction& c, std::ostream* out) {
    *out << c.name;
}

Routine DestroysInAStep(std::shared_ptr<std::shared_ptr<Manager>> slot, Trace* trace) {
    co_yield nullptr;
    trace->push_back(At("destroys"));
    slot->reset();
    trace->push_back(At("rest of the step"));
    co_yield nullptr;
    trace->push_back(At("never"));
}

Routine DestroysInAPredicate(std::shared_ptr<std::shared_ptr<Manager>> slot, Trace* trace) {
    std::function<bool()> destroy = [slot, trace] {
        trace->push_back(At("destroys"));
        slot->reset();
        return true;
    };
    co_yield WaitInstruction::Until(destroy);
    trace->push_back(At("never"));
}

class RunnerDestroyedByItsOwnRunTest : public ::testing::TestWithParam<SelfDestruction> {};

// The runner's owner is the slot that one of its own runs empties; the run after it in the same
// runner holds an object and is awaited as a task.
TEST_P(RunnerDestroyedByItsOwnRunTest, TheRunsEndAndNothingOfTheRunnerRunsAfterwards) {
    TestLoop loop;
    Trace trace;
    auto slot = std::make_shared<std::shared_ptr<Manager>>(std::make_shared<Manager>());
    std::weak_ptr<Manager> watch = *slot;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldWatch = held;
    RoutineRunner& runner = (*slot)->runner;
    Task<> destroying = runner.Run(GetParam().make(slot, &trace));
    Task<> next = runner.Run(Counting(std::move(held), &trace));
    slot.reset();  // the destroying routine holds the only owner of the slot

    loop.Step();
    loop.Step();

    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(heldWatch.expired());
    EXPECT_TRUE(destroying.IsCanceled());
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    HostileLifetimeTest, RunnerDestroyedByItsOwnRunTest,
    ::testing::Values(
        SelfDestruction{"Step", &DestroysInAStep, {"counting@0", "destroys@1", "rest of the step@1"}},
        SelfDestruction{"Predicate", &DestroysInAPredicate, {"counting@0", "destroys@1"}}),
    [](const auto& info) { return std::string(info.param.name); });

Task<std::thread::id> ResumeAfterRun(Task<> run) {
    try {
        co_await run;
    } catch (const OperationCanceledException&) {
    }
    co_return std::this_thread::get_id();
}

// A run's token cancelled on another thread stops the run on the main thread.
TEST(HostileLifetimeTest, ARunCancelledFromAnotherThreadStopsOnTheMainThread) {
    TestLoop loop;
    Trace trace;
    RoutineRunner runner;
    CancellationTokenSource cts;
    std::thread::id freedOn;
    std::shared_ptr<int> held(new int(0), [&freedOn](int* counter) {
        freedOn = std::this_thread::get_id();
        delete counter;
    });
    std::weak_ptr<int> heldWatch = held;
    Task<> run = runner.Run(Counting(std::move(held), &trace), cts.Token());
    Task<std::thread::id> awaiting = ResumeAfterRun(run);
    std::thread canceller([&] { cts.Cancel(); });
    canceller.join();
    for (int i = 0; i < 100 && !awaiting.IsCompleted(); ++i) loop.Step();
    ASSERT_TRUE(awaiting.IsCompleted());
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(heldWatch.expired());
    EXPECT_EQ(freedOn, std::this_thread::get_id());  // the routine unwound on the main thread
    EXPECT_EQ(awaiting.Result(), std::this_thread::get_id());
}

}  // namespace
