/*
 * Checks that the first outcome given to a CompletionSource is the one its awaiters see, and where
 * they resume. Set on the main thread, an outcome resumes the awaiters inside the call that sets
 * it. Set on a worker, it is claimed at once, but the awaiter resumes only when the loop steps.
 * The helper coroutines turn outcomes into text or trace entries that the tests can compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Task.h"

using namespace Engine::Tasks;
using Engine::Runtime::TestLoop;

namespace {

// Runs up to its co_await when called, so it is already waiting when the test sets a result. The
// trace is held by pointer and must outlive the task.
Task<int> Await(Task<int> task, std::string name, std::vector<std::string>* trace) {
    int value = co_await task;
    trace->push_back(name + " got " + std::to_string(value));
    co_return value;
}

// Takes a pointer to the test's own holder, so that the reset drops the only reference to the
// source and not a copy of it.
Task<> AwaitAndDrop(std::shared_ptr<CompletionSource<>>* holder, std::vector<std::string>* trace) {
    co_await (*holder)->Task();
    holder->reset();  // the source goes while it is still completing
    trace->push_back("dropped the source");
}

// The order of the handlers matters: OperationCanceledException derives from std::exception, so
// the general handler placed first would report a cancellation as "failed: ".
Task<std::string> AwaitOutcome(Task<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const OperationCanceledException& error) {
        co_return std::string("canceled: ") + error.what();
    } catch (const std::exception& error) {
        co_return std::string("failed: ") + error.what();
    }
}

struct Outcome {
    std::string text;
    std::thread::id thread;
};

// The thread is read after the inner task has ended, so it tells where the awaiters resumed, not
// where the outcome was set.
Task<Outcome> AwaitOutcomeWhere(Task<int> task) {
    std::string text = co_await AwaitOutcome(std::move(task));
    co_return Outcome{text, std::this_thread::get_id()};
}

}  // namespace

TEST(CompletionSourceTest, ResumesItsAwaitersInsideTrySetResultInOrder) {
    TestLoop loop;
    std::vector<std::string> trace;
    CompletionSource<int> source;
    Task<int> first = Await(source.Task(), "first", &trace);
    Task<int> second = Await(source.Task(), "second", &trace);
    trace.push_back("before set");
    // Both awaiters run to their end before this returns, which is why their entries stand between
    // "before set" and "after set".
    EXPECT_TRUE(source.TrySetResult(4));
    trace.push_back("after set");
    EXPECT_EQ(trace, (std::vector<std::string>{"before set", "first got 4", "second got 4", "after set"}));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(Scheduler::Main().WaitingCount(), 0u);
}

TEST(CompletionSourceTest, FirstOutcomeWinsAndLaterAttemptsAreIgnored) {
    struct Case {
        const char* name;
        int first;  // 0 result, 1 exception, 2 cancel
        std::string outcome;
    };
    for (const Case& c : {Case{"result", 0, "5"}, Case{"exception", 1, "failed: bad"},
                          Case{"cancel", 2, "canceled: The operation was canceled."}}) {
        SCOPED_TRACE(c.name);
        TestLoop loop;
        CompletionSource<int> source;
        Task<std::string> outcome = AwaitOutcome(source.Task());
        auto result = [&] { return source.TrySetResult(5); };
        auto exception = [&] {
            return source.TrySetException(std::make_exception_ptr(std::runtime_error("bad")));
        };
        auto cancel = [&] { return source.TrySetCanceled(); };
        // With first = 1 the exception is claimed here. The three attempts after it, a second
        // exception among them, return false, and the awaiter still reports "failed: bad".
        EXPECT_TRUE(c.first == 0 ? result() : c.first == 1 ? exception() : cancel());
        EXPECT_FALSE(result());
        EXPECT_FALSE(exception());
        EXPECT_FALSE(cancel());
        EXPECT_EQ(outcome.Result(), c.outcome);
        EXPECT_EQ(source.Task().IsCanceled(), c.first == 2);
        EXPECT_EQ(source.Task().IsFaulted(), c.first == 1);
        (void)source.Task().Exception();
    }
}

TEST(CompletionSourceTest, AnOperationCanceledExceptionCancelsTheTask) {
    CompletionSource<> source;
    // The type of the exception decides the status, so this one ends the task as cancelled and not
    // as faulted, just as TrySetCanceled would.
    EXPECT_TRUE(source.TrySetException(std::make_exception_ptr(OperationCanceledException())));
    EXPECT_TRUE(source.Task().IsCanceled());
}

TEST(CompletionSourceTest, AnAwaiterMayDestroyTheSourceWhileItCompletes) {
    TestLoop loop;
    std::vector<std::string> trace;
    auto holder = std::make_shared<CompletionSource<>>();
    // A plain pointer, because the first awaiter empties the holder during TrySetResult. It
    // dangles once that call has freed the source and must not be used afterwards.
    CompletionSource<>* raw = holder.get();
    Task<> first = AwaitAndDrop(&holder, &trace);
    // This awaiter keeps a Task of its own and must still be resumed, although the one before it
    // has freed the source by then.
    Task<> second = [](Task<> task, std::vector<std::string>* out) -> Task<> {
        co_await task;
        out->push_back("second resumed");
    }(holder->Task(), &trace);
    EXPECT_TRUE(raw->TrySetResult());
    EXPECT_EQ(trace, (std::vector<std::string>{"dropped the source", "second resumed"}));
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

// One way to complete a source from a worker, with the text AwaitOutcome should give for it. A
// plain function pointer is enough, as the lambdas below capture nothing.
struct WorkerCompletion {
    const char* name;
    bool (*complete)(CompletionSource<int>&);
    const char* outcome;
};

// GoogleTest finds this by the argument's type and prints the name for a parameter instead of its
// raw bytes.
void PrintTo(const WorkerCompletion& completion, std::ostream* out) {
    *out << completion.name;
}

class CompletionFromAWorkerTest : public ::testing::TestWithParam<WorkerCompletion> {};

TEST_P(CompletionFromAWorkerTest, ClaimsAtOnceAndResumesTheAwaiterOnTheMainThread) {
    TestLoop loop;
    CompletionSource<int> source;
    Task<Outcome> awaiting = AwaitOutcomeWhere(source.Task());
    bool won = false;
    // The flag is written on the worker and read only after the join, so it needs no lock.
    std::thread worker([&] { won = GetParam().complete(source); });
    worker.join();
    EXPECT_TRUE(won);
    // No step has run yet, so the claim was made by the worker's own call and not when the loop
    // delivers the outcome.
    EXPECT_FALSE(source.TrySetResult(1));  // the worker's outcome is already claimed
    // Steps until the outcome arrives, with a limit of 100 so that a lost one fails the assertion
    // below instead of looping forever.
    for (int i = 0; i < 100 && !awaiting.IsCompleted(); ++i) loop.Step();
    ASSERT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(awaiting.Result().text, GetParam().outcome);
    EXPECT_EQ(awaiting.Result().thread, std::this_thread::get_id());
}

// Each name also becomes part of a test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    CompletionSourceTest, CompletionFromAWorkerTest,
    ::testing::Values(
        WorkerCompletion{"Result", [](CompletionSource<int>& s) { return s.TrySetResult(7); }, "7"},
        WorkerCompletion{"Exception",
                         [](CompletionSource<int>& s) {
                             return s.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
                         },
                         "failed: boom"},
        WorkerCompletion{"Canceled", [](CompletionSource<int>& s) { return s.TrySetCanceled(); },
                         "canceled: The operation was canceled."}),
    [](const auto& info) { return std::string(info.param.name); });
