/*
 * Checks how a Task starts, suspends, ends and gives up its frame. The helper coroutines run
 * eagerly up to their first suspension, and a TestLoop then resumes them frame by frame. Failures
 * are followed through a LogCapture, because a failure that nobody reads is reported to the log
 * when the task is forgotten or its last handle goes. Frame lifetime is followed through weak
 * pointers, the Counted counter and Scheduler::Main().LiveTaskCount(). That scheduler is shared by
 * the tests of one process, so settings changed on it have to be put back and counts compared with
 * a baseline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"

using namespace Engine::Tasks;
using Engine::Log::Level;
using Engine::Log::LogCapture;
using Engine::Runtime::TestLoop;

namespace {

// Has no suspension point, so the task is already complete when the call returns.
Task<int> Immediate(int value, std::vector<std::string>* trace) {
    trace->push_back("body");
    co_return value;
}

Task<int> AfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value;
}

// The message is a value parameter so that it lives in the frame; a reference to the caller's
// temporary would dangle after the first suspension.
Task<> ThrowAfterFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<> ThrowAtOnce() {
    throw std::runtime_error("at once");
    // Not reached, but it makes the function a coroutine. Without it the throw would leave the
    // call itself instead of being kept in the task.
    co_return;
}

Task<> CancelAfterFrame(CancellationToken token) {
    // Waits without the token, so an early cancel is noticed only at the second await, in the next
    // frame.
    co_await NextFrame();
    co_await NextFrame(token);
}

// Both tasks are already running when they arrive, so awaiting them in turn takes as long as the
// slower one, not the sum of both.
Task<int> Sum(Task<int> a, Task<int> b) {
    co_return co_await a + co_await b;
}

Task<> CountAfterFrame(std::shared_ptr<int> held) {
    co_await NextFrame();
    ++*held;
}

// The frame owns both the counter and the task it waits for, so held stays alive until that task
// ends or the frame is destroyed.
Task<> CountAfter(std::shared_ptr<int> held, Task<> never) {
    co_await never;
    ++*held;
}

// The caught failure stops here: the coroutine records it, waits another frame and succeeds. That
// wait stands after the handler because co_await is not allowed inside a catch block.
Task<std::string> CatchAndRethrow(Task<> inner, std::vector<std::string>* trace) {
    try {
        co_await inner;
    } catch (const std::runtime_error& error) {
        trace->push_back(std::string("caught ") + error.what());
    }
    co_await NextFrame();
    co_return "done";
}

// Counts live copies, to catch a temporary destroyed twice or never across a suspension.
struct Counted {
    static inline int live = 0;
    int value;
    explicit Counted(int v) : value(v) { ++live; }
    // Declaring the copy constructor suppresses the implicit move, so moves are counted as copies
    // too and live stays balanced.
    Counted(const Counted& other) : value(other.value) { ++live; }
    ~Counted() { --live; }
};

Task<int> TakesCounted(Counted counted) {
    co_await NextFrame();
    co_return counted.value;
}

// Each await leaves objects in the frame while it is suspended: a Counted argument, a linked token
// source held only by a temporary, a predicate with its token, and a half-evaluated product. The
// total is 2 + 3 * 2 = 8.
Task<int> TemporariesAcrossSuspension(CancellationToken outer, int* polls) {
    int total = 0;
    total += co_await TakesCounted(Counted(2));
    co_await Delay(1.0 / 60,
                   CancellationTokenSource::CreateLinkedTokenSource(outer, CancellationToken())->Token());
    co_await WaitUntil([polls] { return ++*polls >= 2; }, CancellationToken(outer));
    total += co_await TakesCounted(Counted(3)) * co_await AfterFrames(1, 2);
    co_return total;
}

class Door : public std::enable_shared_from_this<Door> {
public:
    Task<> OpenAsync(CancellationToken token) {
        // A member coroutine's frame stores only the raw this pointer, so this copy is what keeps
        // the object alive until the end. It is taken before the first suspension, while the
        // caller still holds the door, and needs the object to be owned by a shared_ptr.
        auto self = shared_from_this();
        co_await NextFrame(token);
        self->_open = true;
    }
    bool IsOpen() const { return _open; }

private:
    bool _open = false;
};

}  // namespace

TEST(TaskTest, StartsEagerlyAndHoldsItsResult) {
    std::vector<std::string> trace;
    Task<int> task = Immediate(7, &trace);
    trace.push_back("after call");
    EXPECT_EQ(trace, (std::vector<std::string>{"body", "after call"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 7);
}

TEST(TaskTest, AwaitingChainsResumeWhenTheInnerTaskEnds) {
    TestLoop loop;
    // The 4 is ready after frame 1 and the 3 after frame 2, so the sum is still open after one
    // step and is 7 after two.
    Task<int> sum = Sum(AfterFrames(2, 3), AfterFrames(1, 4));
    loop.Step();
    EXPECT_FALSE(sum.IsCompleted());
    loop.Step();
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 7);
}

TEST(TaskTest, FailureAndCancellationAreKeptAndRethrown) {
    TestLoop loop;
    LogCapture log;
    CancellationTokenSource cts;
    Task<> failing = ThrowAfterFrame("boom");
    Task<> canceled = CancelAfterFrame(cts.Token());
    Task<> early = ThrowAtOnce();
    Task<int> pending = AfterFrames(5, 1);
    EXPECT_TRUE(early.IsFaulted());  // a throw before the first suspension stays in the task
    // Asking for a result too early throws and does not block; the task itself is left as it was.
    EXPECT_THROW((void)pending.Result(), std::logic_error);
    cts.Cancel();
    loop.StepFrames(2);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(failing.IsCanceled());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_THROW(canceled.Result(), OperationCanceledException);
    EXPECT_THROW(early.Result(), std::runtime_error);
    EXPECT_TRUE(log.Texts().empty());
}

TEST(TaskTest, AwaiterCatchesTheInnerFailureAndGoesOn) {
    TestLoop loop;
    std::vector<std::string> trace;
    // Frame 1 brings the failure and its handler, frame 2 the wait after it.
    Task<std::string> outer = CatchAndRethrow(ThrowAfterFrame("inner"), &trace);
    loop.StepFrames(2);
    EXPECT_EQ(trace, std::vector<std::string>{"caught inner"});
    ASSERT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(outer.Result(), "done");
}

TEST(TaskTest, ForgottenFailureIsLoggedOnceAndCancellationNever) {
    TestLoop loop;
    LogCapture log;
    CancellationTokenSource cts;
    {
        ThrowAfterFrame("forgotten").Forget();
        CancelAfterFrame(cts.Token()).Forget();
        Task<> kept = ThrowAfterFrame("kept");
        // Forget leaves the handle usable, so kept can still be queried below. The block ends
        // before the log is read, which shows that losing the handle does not report the failure a
        // second time.
        kept.Forget();
        cts.Cancel();
        loop.StepFrames(3);
        EXPECT_TRUE(kept.IsFaulted());
    }
    EXPECT_EQ(log.Texts(Level::Error), (std::vector<std::string>{"[Tasks] Unobserved task failure: forgotten",
                                                                 "[Tasks] Unobserved task failure: kept"}));
    // Forgetting an already failed task logs at once; an observed failure is never logged.
    log.Clear();
    ThrowAtOnce().Forget();
    EXPECT_EQ(log.Count("[Tasks] Unobserved task failure: at once"), 1);
    {
        // Result marks the failure as observed before Forget is called, so the log still holds
        // just the "at once" entry.
        Task<> observed = ThrowAtOnce();
        EXPECT_THROW(observed.Result(), std::runtime_error);
        observed.Forget();
    }
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST(TaskTest, ForgottenCancellationIsLoggedOnlyWhenAskedFor) {
    TestLoop loop;
    LogCapture log;
    // The switch lives in the shared scheduler, so leaving it on would change the log of later
    // tests. The second, silent Forget checks that it is off again.
    Scheduler::Main().SetLogForgottenCancellations(true);
    FromCanceled().Forget();
    Scheduler::Main().SetLogForgottenCancellations(false);
    FromCanceled().Forget();
    EXPECT_EQ(log.Texts(Level::Error),
              std::vector<std::string>{"[Tasks] Unobserved task failure: The operation was canceled."});
}

TEST(TaskTest, DroppedFailingTaskIsLoggedWhenItsLastHandleGoes) {
    TestLoop loop;
    LogCapture log;
    {
        Task<> dropped = ThrowAfterFrame("dropped");
        loop.Step();
        // The task has failed by now, but its handle could still be used to read the failure, so
        // nothing is reported yet.
        EXPECT_TRUE(log.Texts().empty());
    }
    EXPECT_EQ(log.Texts(Level::Error), std::vector<std::string>{"[Tasks] Unobserved task failure: dropped"});
}

TEST(TaskTest, DroppedHandleLeavesTheSuspendedTaskRunning) {
    TestLoop loop;
    // Moved into the coroutine below, which leaves the suspended frame as the only owner.
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    (void)CountAfterFrame(std::move(held));
    EXPECT_FALSE(watch.expired());  // the frame is suspended and owns its parameter
    loop.Step();
    EXPECT_TRUE(watch.expired());  // it ran to its end and freed itself
}

TEST(TaskTest, SuspendedFramesAreFreedByClearAndByTheLoopReset) {
    // Other tests may have left tasks alive in this process, so only the difference is checked.
    const auto baseline = Scheduler::Main().LiveTaskCount();
    // One frame will be suspended on a completion source and the other on the next frame, as both
    // kinds of wait have to be cleaned up.
    std::weak_ptr<int> onSource, onFrame;
    {
        TestLoop loop;
        auto a = std::make_shared<int>(0);
        auto b = std::make_shared<int>(0);
        onSource = a;
        onFrame = b;
        CompletionSource<> never;
        (void)CountAfter(std::move(a), never.Task());
        (void)CountAfterFrame(std::move(b));
        EXPECT_EQ(Scheduler::Main().LiveTaskCount(), baseline + 2);
    }
    // The TestLoop's destruction reset the main loop, which cleared the scheduler.
    EXPECT_TRUE(onSource.expired());
    EXPECT_TRUE(onFrame.expired());
    EXPECT_EQ(Scheduler::Main().LiveTaskCount(), baseline);
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);

    TestLoop loop;
    auto c = std::make_shared<int>(0);
    std::weak_ptr<int> cleared = c;
    // The source is a temporary that is gone after this statement, so nothing can complete the
    // task and only Clear can free the frame.
    Task<> waiting = CountAfter(std::move(c), CompletionSource<>().Task());
    Scheduler::Main().Clear();
    EXPECT_TRUE(cleared.expired());
    EXPECT_FALSE(waiting.IsCompleted());  // a destroyed frame never completes its task
    // The loop still runs tasks after a reset and a clear.
    Task<int> after = AfterFrames(1, 5);
    loop.Step();
    EXPECT_EQ(after.Result(), 5);
}

TEST(TaskTest, TemporariesInAwaitExpressionsSurviveTheSuspension) {
    TestLoop loop;
    CancellationTokenSource cts;
    int polls = 0;
    Task<int> task = TemporariesAcrossSuspension(cts.Token(), &polls);
    // The eager start has reached the first await, so the Counted(2) argument is alive in a
    // suspended frame.
    EXPECT_GT(Counted::live, 0);
    // The limit of 20 frames turns a task that never resumes into a failure and not a hang.
    EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 20));
    EXPECT_EQ(task.Result(), 8);
    EXPECT_EQ(Counted::live, 0);
}

TEST(TaskTest, MemberCoroutineKeepsItsObjectAlive) {
    TestLoop loop;
    auto door = std::make_shared<Door>();
    std::weak_ptr<Door> watch = door;
    Task<> opening = door->OpenAsync({});
    door.reset();
    EXPECT_FALSE(watch.expired());
    loop.Step();
    EXPECT_TRUE(opening.IsCompletedSuccessfully());
    // The finished frame has released its reference although the opening handle still exists; a
    // handle keeps the outcome, not the frame.
    EXPECT_TRUE(watch.expired());
}

TEST(TaskTest, ReadyMadeTasks) {
    EXPECT_EQ(FromResult(std::string("x")).Result(), "x");
    EXPECT_TRUE(CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(FromCanceled<int>().IsCanceled());
    Task<int> failed = FromException<int>(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW((void)failed.Result(), std::runtime_error);
    // A default-constructed task has no state. It never reports completion, so a loop that waits
    // for IsCompleted must check IsValid first.
    Task<> invalid;
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_FALSE(invalid.IsCompleted());
    EXPECT_THROW(invalid.Result(), std::logic_error);
}

TEST(TaskTest, ATaskStillWaitingWhenTheProcessEndsIsNoLeak) {
    // No TestLoop and no Clear: the frame waits on a source that only the frame holds. The
    // sanitizer build checks for leaks when this test runs as its own process.
    auto source = std::make_shared<CompletionSource<>>();
    (void)CountAfter(std::make_shared<int>(0), source->Task());
    // The frame stays suspended beyond this test, so a test that runs later in the same process
    // may find the count above zero.
    EXPECT_GT(Scheduler::Main().LiveTaskCount(), 0u);
}
