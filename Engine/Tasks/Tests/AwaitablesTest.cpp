/*
 * Drives tasks through a TestLoop frame by frame and checks when, and on which thread, the
 * engine's waits resume them. The helper coroutines run up to their first wait as soon as they are
 * called, then either record labels stamped with the frame number or return what they saw. A test
 * therefore starts its tasks in frame 0, steps the loop and compares. The cases with a worker join
 * it before they step, so what the worker handed over is already queued.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"

using namespace Engine::Tasks;
using Engine::Runtime::Phase;
using Engine::Runtime::TestLoop;
using Engine::Runtime::Time;

namespace {

using Trace = std::vector<std::string>;

// Stamps a label with the current frame: "a" recorded in frame 2 becomes "a@2".
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

// Each pass begins its wait in the frame that resumed it, so a count of 3 started in frame 0
// records frames 1, 2 and 3. The trace is held by pointer and must outlive the task.
Task<> Frames(std::string name, int count, Trace* trace) {
    for (int i = 0; i < count; ++i) {
        co_await NextFrame();
        trace->push_back(At(name));
    }
}

Task<> WaitsFrames(int frames, Trace* trace) {
    co_await WaitFrames(frames);
    trace->push_back(At("frames " + std::to_string(frames)));
}

Task<> EndsFrame(Trace* trace) {
    co_await EndOfFrame();
    trace->push_back(At("end"));
    co_await EndOfFrame();
    trace->push_back(At("end"));
}

// Returns the frame in which the delay ended. A cancellation is not caught here, so it becomes the
// outcome of the task itself.
Task<std::int64_t> Delayed(double seconds, bool realtime, CancellationToken token = {}) {
    co_await Delay(seconds, token, realtime);
    co_return Time::FrameCount();
}

// Stamps the error text with the frame in which the cancellation reached the task, not the one in
// which it was requested.
Task<std::string> CatchCancellation(CancellationToken token) {
    try {
        co_await Delay(10.0, token);
    } catch (const OperationCanceledException& error) {
        co_return At(error.what());
    }
    co_return "not canceled";
}

Task<std::int64_t> Until(std::function<bool()> predicate) {
    co_await WaitUntil(std::move(predicate));
    co_return Time::FrameCount();
}

// Resumes the awaiting task on a new thread, as a worker pool would.
struct ResumeOnWorker {
    std::thread* worker;
    bool await_ready() const noexcept { return false; }
    // The awaiter sits in the coroutine's frame, which the resumed task may free before the
    // assignment below runs, so the target pointer is read into a local first.
    void await_suspend(std::coroutine_handle<> waiter) const {
        std::thread* slot = worker;  // the task may run on (and leave) the worker at once
        *slot = std::thread([waiter] { waiter.resume(); });
    }
    void await_resume() const noexcept {}
};

// Runs on the caller's thread up to the first await, on the worker up to the second, and then on
// the thread that steps the loop.
Task<std::thread::id> HopBack(std::thread* worker, std::thread::id* workerSaw) {
    co_await ResumeOnWorker{worker};
    *workerSaw = std::this_thread::get_id();
    co_await SwitchToMainThread();
    co_return std::this_thread::get_id();
}

// Turns the error of the refused wait into the returned text. The switch back stands after the
// handler because co_await is not allowed inside a catch block, and it lets the task complete on
// the main thread.
Task<std::string> NextFrameOnWorker(std::thread* worker) {
    co_await ResumeOnWorker{worker};
    std::string outcome = "waited";
    try {
        co_await NextFrame();
    } catch (const std::logic_error& error) {
        outcome = error.what();
    }
    co_await SwitchToMainThread();
    co_return outcome;
}

}  // namespace

TEST(AwaitablesTest, TasksResumeInFrameOrderAndNeverInTheFrameTheyWaitedIn) {
    TestLoop loop;
    Trace trace;
    Task<> a = Frames("a", 3, &trace);
    Task<> b = Frames("b", 1, &trace);
    Task<> c = WaitsFrames(2, &trace);
    Task<> zero = WaitsFrames(0, &trace);  // does not wait
    // Started during frame 1's Tick: resumes in frame 2, not in frame 1's ResumeTasks.
    Task<> fromTick;
    auto tick = loop.Loop().Subscribe(Phase::Tick, [&] {
        if (Time::FrameCount() == 1) fromTick = Frames("tick", 1, &trace);
    });
    // In frame 2 the order follows the start of each wait: "frames 2" began in frame 0, "tick" in
    // frame 1's Tick, and "a" waited again later in frame 1, when it was resumed.
    loop.StepFrames(3);
    // Within a frame, tasks resume in the order they began to wait.
    EXPECT_EQ(trace, (Trace{"frames 0@0", "a@1", "b@1", "frames 2@2", "tick@2", "a@2", "a@3"}));
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
}

TEST(AwaitablesTest, ResumedTasksRunBetweenTheTickAndTheLateTick) {
    TestLoop loop;
    Trace trace;
    auto tick = loop.Loop().Subscribe(Phase::Tick, [&] { trace.push_back(At("tick")); });
    auto late = loop.Loop().Subscribe(Phase::LateTick, [&] { trace.push_back(At("late")); });
    Task<> task = Frames("task", 2, &trace);
    loop.StepFrames(2);
    EXPECT_EQ(trace, (Trace{"tick@1", "task@1", "late@1", "tick@2", "task@2", "late@2"}));
}

TEST(AwaitablesTest, EndOfFrameRunsAfterTheFramesOtherPhases) {
    TestLoop loop;
    Trace trace;
    auto late = loop.Loop().Subscribe(Phase::LateTick, [&] { trace.push_back(At("late")); });
    Task<> ends = EndsFrame(&trace);
    Task<> fromTick;
    auto tick = loop.Loop().Subscribe(Phase::Tick, [&] {
        // The trace is passed as an argument rather than captured: the lambda object dies with
        // this statement, while parameters are copied into the coroutine's frame.
        if (Time::FrameCount() == 2)
            fromTick = [](Trace* t) -> Task<> {
                co_await EndOfFrame();
                t->push_back(At("end from tick"));
            }(&trace);
    });
    loop.StepFrames(2);
    // The second wait of EndsFrame began at the end of frame 1, so in frame 2 it comes before the
    // wait that began in that frame's Tick.
    EXPECT_EQ(trace, (Trace{"late@1", "end@1", "late@2", "end@2", "end from tick@2"}));
}

TEST(AwaitablesTest, DelayFollowsScaledOrRealTime) {
    TestLoop loop;
    Time::SetTimeScale(0.5f);
    Task<std::int64_t> scaled = Delayed(0.5, false);  // 1 s of frames at half speed
    Task<std::int64_t> real = Delayed(0.5, true);
    Task<std::int64_t> zero = Delayed(0.0, false);
    // A frame lasts 1/60 s, so the real delay of 0.5 s takes 30 frames. At half speed each frame
    // counts for 1/120 s, so the scaled delay takes 60, and 59 steps stop one short of it.
    loop.StepFrames(59);
    EXPECT_EQ(zero.Result(), 1);  // a delay always waits for the next frame
    EXPECT_EQ(real.Result(), 30);
    EXPECT_FALSE(scaled.IsCompleted());
    loop.Step();
    ASSERT_TRUE(scaled.IsCompleted());
    EXPECT_EQ(scaled.Result(), 60);

    // At scale 0 the scaled clock stands still, so 120 frames bring the first delay no closer to
    // its end. Back at scale 1, 6 frames of 1/60 s cover its 0.1 s.
    Time::SetTimeScale(0.f);
    Task<std::int64_t> frozen = Delayed(0.1, false);
    Task<std::int64_t> unfrozen = Delayed(0.1, true);
    loop.StepFrames(120);
    EXPECT_FALSE(frozen.IsCompleted());
    EXPECT_TRUE(unfrozen.IsCompleted());
    Time::SetTimeScale(1.f);
    loop.StepFrames(6);
    EXPECT_TRUE(frozen.IsCompleted());
}

TEST(AwaitablesTest, CancellingALinkedSourceCancelsTheAwaitingTask) {
    TestLoop loop;
    CancellationTokenSource owner;
    CancellationTokenSource other;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(owner.Token(), other.Token());
    Task<std::string> task = CatchCancellation(linked->Token());
    // Moves to frame 1 with the delay of 10 s still running. The cancel that follows falls between
    // two frames, so the task notices it in frame 2, hence the "@2" below.
    loop.Step();
    owner.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_FALSE(task.IsCompleted());  // observed at the next ResumeTasks
    loop.Step();
    EXPECT_EQ(task.Result(), "The operation was canceled.@2");

    // Uncaught, the cancellation cancels the task; a token already cancelled throws at once.
    Task<std::int64_t> canceled = Delayed(1.0, false, linked->Token());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
}

TEST(AwaitablesTest, WaitUntilPollsOncePerFrame) {
    TestLoop loop;
    int calls = 0;
    // Call 1 happens in frame 0 at the await, and calls 2, 3 and 4 in frames 1, 2 and 3. The
    // fourth returns true, so the result is 3 and the two remaining steps ask no more.
    Task<std::int64_t> task = Until([&] { return ++calls >= 4; });
    EXPECT_EQ(calls, 1);  // asked once when awaited
    loop.StepFrames(5);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(task.Result(), 3);

    Task<std::int64_t> already = Until([] { return true; });
    EXPECT_TRUE(already.IsCompleted());
    int n = 0;
    Task<std::int64_t> throwing = Until([&]() -> bool {
        // The first call, made at the await, returns false. The second comes during the next step,
        // and its error leaves through the wait and is kept as the task's outcome.
        if (++n == 2) throw std::runtime_error("predicate");
        return false;
    });
    loop.Step();
    EXPECT_THROW((void)throwing.Result(), std::runtime_error);
}

TEST(AwaitablesTest, SwitchToMainThreadFromAWorkerResumesOnTheLoop) {
    TestLoop loop;
    std::thread::id workerSaw;
    std::thread worker;
    Task<std::thread::id> task = HopBack(&worker, &workerSaw);  // goes on on the worker until it switches
    // Read before the join, because a joined thread no longer has an id.
    std::thread::id workerId = worker.get_id();
    // After the join the task has surely run on the worker up to its switch, so workerSaw can be
    // read and the check for an incomplete task does not depend on timing.
    worker.join();
    EXPECT_EQ(workerSaw, workerId);
    EXPECT_FALSE(task.IsCompleted());
    loop.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

TEST(AwaitablesTest, EngineWaitsRefuseWorkerThreads) {
    TestLoop loop;
    std::thread worker;
    Task<std::string> task = NextFrameOnWorker(&worker);
    worker.join();
    // The refusal has already been caught on the worker; this step only brings the task back to
    // the main thread so that it can complete.
    loop.Step();
    EXPECT_EQ(task.Result(),
              "Engine waits must be awaited on the main thread (await SwitchToMainThread first).");
}

TEST(AwaitablesTest, PostRunsOnTheNextResumeTasksAndLogsFailures) {
    TestLoop loop;
    Engine::Log::LogCapture log;
    Trace trace;
    // A worker's post is drained once the scheduler is subscribed to the loop, which it is
    // from its first use on the main thread after a loop reset (here: this post).
    Scheduler::Main().Post([&] { trace.push_back(At("main")); });
    std::thread worker([&] {
        Scheduler::Main().Post([&] { trace.push_back(At("posted")); });
        Scheduler::Main().Post([] { throw std::runtime_error("post"); });
    });
    worker.join();
    auto tick = loop.Loop().Subscribe(Phase::Tick, [&] { trace.push_back(At("tick")); });
    loop.Step();
    // Posts run after the frame's Tick, in the order they were posted. The one that throws leaves
    // a log line and does not make the step fail.
    EXPECT_EQ(trace, (Trace{"tick@1", "main@1", "posted@1"}));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[Tasks] Posted callback failed: post"});
}
