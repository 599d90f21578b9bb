/*
 * Checks how WhenAll, WhenAny and WithCancellation combine tasks. The helpers end after a chosen
 * number of frames with a value, a failure or nothing, so each test sets the finishing order by
 * frame counts and steps a TestLoop to the moment it wants to examine. Completion sources stand in
 * where a task must stay open until the test decides. Several tests also capture the log, because
 * a failure that a combinator swallows must count as observed and not be reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WhenAny.h"
#include "Engine/Tasks/WithCancellation.h"

using namespace Engine::Tasks;
using Engine::Runtime::TestLoop;

namespace {

Task<int> After(int frames, int value) {
    co_await WaitFrames(frames);
    co_return value;
}

Task<> FailAfter(int frames, std::string message) {
    co_await WaitFrames(frames);
    throw std::runtime_error(message);
}

Task<> Idle(int frames) {
    co_await WaitFrames(frames);
}

// What an awaiter saw when it went on: the thread it ran on and whether its await ended in a
// cancellation.
struct Resumed {
    std::thread::id thread;
    bool canceled = false;
};

Task<Resumed> ResumeAfter(Task<int> guarded) {
    Resumed resumed;
    try {
        (void)co_await guarded;
    } catch (const OperationCanceledException&) {
        resumed.canceled = true;
    }
    // Read after the try block, so the thread is recorded for a normal result as well as for a
    // cancellation.
    resumed.thread = std::this_thread::get_id();
    co_return resumed;
}

// Gives up after 100 frames, so the caller has to check for completion itself afterwards.
template <class T>
void StepUntilCompleted(TestLoop& loop, const Task<T>& task) {
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) loop.Step();
}

}  // namespace

TEST(WhenAllTest, WaitsForEveryTaskAndKeepsArgumentOrder) {
    TestLoop loop;
    // These finish in the order 2, 3, 1, at frames 1, 2 and 3, yet the result is {1, 2, 3}: a
    // value's place comes from its argument, not from its finishing time.
    Task<std::vector<int>> values = WhenAll(std::vector<Task<int>>{After(3, 1), After(1, 2), After(2, 3)});
    Task<std::tuple<int, std::string>> tuple = WhenAll(After(1, 4), FromResult(std::string("s")));
    Task<> voids = WhenAll(Idle(1), Idle(2));
    // With nothing to wait for, the combined task is complete on return.
    Task<> none = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    loop.StepFrames(2);
    EXPECT_FALSE(values.IsCompleted());
    EXPECT_TRUE(voids.IsCompletedSuccessfully());
    EXPECT_EQ(tuple.Result(), std::make_tuple(4, std::string("s")));
    loop.Step();
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAllTest, FailsOnlyAfterAllEndWithTheFirstFailureInArgumentOrder) {
    TestLoop loop;
    Engine::Log::LogCapture log;
    CancellationTokenSource cts;
    cts.Cancel();
    // "second" fails at frame 1 and "first" at frame 3, but the idle task holds the result back
    // until frame 4. The failure reported is then "first", by argument position and not by time.
    Task<> all = WhenAll(FailAfter(3, "first"), FailAfter(1, "second"), Idle(4));
    Task<> canceled = WhenAll(Idle(1), FromCanceled());
    loop.StepFrames(3);
    EXPECT_FALSE(all.IsCompleted());  // the failure of frame 1 does not end it early
    loop.Step();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(log.Texts().empty());  // the second failure counts as observed
}

TEST(WhenAnyTest, ReturnsTheFirstToFinish) {
    TestLoop loop;
    Task<int> slow = After(3, 1);
    Task<int> fast = After(1, 2);
    // The result is the index of the winner, not its value: fast is argument 1 and holds 2. The
    // arguments are handles, so both tasks can be shared with the second call and read afterwards.
    Task<int> any = WhenAny(slow, fast);
    Task<int> fromVector = WhenAny(std::vector<Task<int>>{slow, fast});
    Task<int> ready = WhenAny(Idle(1), CompletedTask(), CompletedTask());
    EXPECT_EQ(ready.Result(), 1);  // the lowest index among those already done
    loop.Step();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1);
    EXPECT_EQ(fromVector.Result(), 1);
    EXPECT_EQ(fast.Result(), 2);
    EXPECT_FALSE(slow.IsCompleted());
    // No task could ever win here. The exception leaves the call itself, as no result is asked
    // for.
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

TEST(WhenAnyTest, TheWinnersFailureOrCancellationPropagates) {
    TestLoop loop;
    Engine::Log::LogCapture log;
    // The winner fails at frame 1 and the loser at frame 2. Stepping both frames lets the second
    // failure happen too, and the empty log shows that it counts as observed.
    Task<int> failed = WhenAny(FailAfter(1, "winner"), Idle(2), FailAfter(2, "loser"));
    CompletionSource<int> source;
    Task<int> canceled = WhenAny(source.Task(), After(5, 0));
    // A cancelled task is a finished one, so it wins against the task that needs five frames.
    source.TrySetCanceled();
    loop.StepFrames(2);
    EXPECT_THROW((void)failed.Result(), std::runtime_error);
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(log.Texts().empty());
}

TEST(WithCancellationTest, EndsAtOnceOnCancelOrPassesTheOutcomeOn) {
    TestLoop loop;
    CancellationTokenSource cts;
    CompletionSource<int> source;
    Task<int> guarded = WithCancellation(source.Task(), cts.Token());
    Task<int> passed = WithCancellation(After(1, 9), cts.Token());
    loop.Step();
    EXPECT_EQ(passed.Result(), 9);
    cts.Cancel();
    EXPECT_TRUE(guarded.IsCanceled());  // inside Cancel, without a frame
    // Cancelling ends only the guard; the guarded task stays open and can still get its result.
    EXPECT_FALSE(source.IsCompleted());
    source.TrySetResult(1);
    EXPECT_TRUE(guarded.IsCanceled());
    // The task is complete and the token cancelled by now: an outcome that already exists takes
    // precedence over the cancellation.
    EXPECT_TRUE(WithCancellation(source.Task(), cts.Token()).IsCompletedSuccessfully());
}

TEST(WithCancellationTest, ACancelFromAnotherThreadResumesTheAwaiterOnTheMainThread) {
    TestLoop loop;
    CancellationTokenSource cts;
    CompletionSource<int> source;
    Task<Resumed> awaiting = ResumeAfter(WithCancellation(source.Task(), cts.Token()));
    std::thread canceller([&] { cts.Cancel(); });
    // Joining first means the cancel has fully happened before any frame is stepped, so the
    // awaiter cannot depend on the timing of the two threads.
    canceller.join();
    StepUntilCompleted(loop, awaiting);
    ASSERT_TRUE(awaiting.IsCompleted());
    EXPECT_TRUE(awaiting.Result().canceled);
    // This is the thread that steps the loop, not the one that called Cancel.
    EXPECT_EQ(awaiting.Result().thread, std::this_thread::get_id());
    // The cancellation was claimed first: a later outcome does not replace it.
    source.TrySetResult(1);
    EXPECT_TRUE(awaiting.Result().canceled);
}

// One overload of WhenAll to try. The call gets both kinds of valid task and uses the one that
// fits; the name becomes part of the test's name, so it must be unique and use only characters
// allowed there.
struct InvalidTaskCase {
    const char* name;
    std::function<void(Task<> idle, Task<int> value)> call;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const InvalidTaskCase& c, std::ostream* out) {
    *out << c.name;
}

class WhenAllInvalidTaskTest : public ::testing::TestWithParam<InvalidTaskCase> {};

// Every overload refuses an empty task at the call, before it waits for anything.
TEST_P(WhenAllInvalidTaskTest, ThrowsAtTheCall) {
    TestLoop loop;
    Engine::Log::LogCapture log;
    Task<> idle = Idle(1);
    Task<int> value = After(1, 3);
    try {
        // A try block is used so that the message can be compared as well as the type.
        GetParam().call(idle, value);
        ADD_FAILURE() << "WhenAll took an empty task";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "WhenAll got a task that is not valid.");
    }
    // The valid tasks given to the refused call are unharmed: both still finish in the next frame.
    loop.Step();
    EXPECT_TRUE(idle.IsCompletedSuccessfully());
    EXPECT_EQ(value.Result(), 3);
    EXPECT_TRUE(log.Texts().empty());
}

// Covers void and value tasks, each as a vector and as separate arguments. The empty task comes
// second in each case, so checking only the first one would not pass. Names come out like
// WhenAllTest/WhenAllInvalidTaskTest.ThrowsAtTheCall/VoidVector.
INSTANTIATE_TEST_SUITE_P(
    WhenAllTest, WhenAllInvalidTaskTest,
    ::testing::Values(InvalidTaskCase{"VoidVector",
                                      [](Task<> idle, Task<int>) {
                                          (void)WhenAll(std::vector<Task<>>{idle, Task<>()});
                                      }},
                      InvalidTaskCase{"ValueVector",
                                      [](Task<>, Task<int> value) {
                                          (void)WhenAll(std::vector<Task<int>>{value, Task<int>()});
                                      }},
                      InvalidTaskCase{"VoidArguments",
                                      [](Task<> idle, Task<int>) { (void)WhenAll(idle, Task<>()); }},
                      InvalidTaskCase{"ValueArguments",
                                      [](Task<>, Task<int> value) { (void)WhenAll(value, Task<int>()); }}),
    [](const auto& info) { return std::string(info.param.name); });
