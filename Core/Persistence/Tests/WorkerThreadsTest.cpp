/*
 * Tests WorkerThreads from the main thread: work is started with Run, the loop is stepped until
 * the task completes, and the result is compared. The cases are work that throws, an owner
 * destroyed around running work, and a forked child that uses the shared workers. Stepping is
 * needed because a result reaches its task through a post to the main scheduler, not from the
 * worker directly.
 */
#include "Core/Persistence/WorkerThreads.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "Core/Persistence/Persistence.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"

namespace {

using Core::Persistence::Persistence;
using Core::Persistence::WorkerThreads;

class WorkerThreadsTest : public ::testing::Test {
protected:
    // The error table is shared by the whole process and a repeated kind is logged once, so a
    // count left by another test would hold back the line that the throwing cases expect.
    void SetUp() override { Persistence::ResetErrors(); }
    void TearDown() override { Persistence::ResetErrors(); }

    // Steps frames until the task it started has completed; the bound, on the wall clock, only
    // stops a hang.
    template <class Task>
    void StepUntilDone(const Task& task) {
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
    }

    Engine::Runtime::TestLoop loop;
};

struct ThrowCase {
    const char* name;
    std::function<std::string()> work;
    std::string error;
    std::string logged;
};

// GoogleTest finds this overload by its name and prints a failing parameter with it.
void PrintTo(const ThrowCase& c, std::ostream* out) {
    *out << c.name;
}

class WorkerThreadsThrowTest : public WorkerThreadsTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(WorkerThreadsThrowTest, AThrowingWorkCompletesWithItsFailureValueAndIsLogged) {
    Engine::Log::LogCapture log;
    WorkerThreads workers;
    auto task = workers.Run<std::string>(GetParam().work,
                                         [](const std::string& error) { return "failed: " + error; });
    StepUntilDone(task);
    workers.JoinAll();

    // For the Standard case this is "failed: disk on fire": the text that was reported is also the
    // one handed to the failure function.
    EXPECT_EQ(task.Result(), "failed: " + GetParam().error);
    EXPECT_EQ(log.Count(GetParam().logged), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, WorkerThreadsThrowTest,
    ::testing::Values(ThrowCase{"Standard", []() -> std::string { throw std::runtime_error("disk on fire"); },
                                "disk on fire",
                                "[Persistence] Exception (std::runtime_error) - disk on fire"},
                      ThrowCase{"Foreign", []() -> std::string { throw 42; }, "unknown error",
                                "[Persistence] Exception (unknown) - unknown error"}),
    [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

TEST_F(WorkerThreadsTest, DestroyingTheOwnerWaitsForTheRunningWork) {
    auto workers = std::make_unique<WorkerThreads>();
    // The work spins until this flag is set, so it cannot finish before the owner is about to go.
    // The flag has to be set before the reset, or the join in the destructor would wait forever.
    std::atomic<bool> destroying = false;
    std::atomic<bool> finished = false;
    auto task = workers->Run<int>(
        [&] {
            while (!destroying) std::this_thread::yield();
            finished = true;
            return 7;
        },
        [](const std::string&) { return -1; });

    destroying = true;
    workers.reset();

    EXPECT_TRUE(finished);
    loop.Step();  // the result was posted before the thread ended
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

// A test forks a child after earlier work ran on the process's workers (an earlier test's
// saves): the child does work of its own and ends normally.
TEST_F(WorkerThreadsTest, AChildForkedAfterWorkRanDoesItsOwnWork) {
    // The entry of this thread stays in the shared list until a later Start or JoinAll, so the
    // fork copies it into the child.
    auto earlier = WorkerThreads::Shared().Run<int>([] { return 1; }, [](const std::string&) { return 0; });
    StepUntilDone(earlier);
    Core::Testing::ChildProcess child([this](int report) {
        auto own = WorkerThreads::Shared().Run<int>([] { return 2; }, [](const std::string&) { return 0; });
        // The child reports through its exit status, with a different code for each step that can
        // fail; _exit skips the exit handlers and static destructors copied from the parent.
        if (!loop.StepUntil([&] { return own.IsCompleted(); })) ::_exit(3);
        const int result = own.Result();
        if (::write(report, &result, sizeof result) != sizeof result) ::_exit(4);
        WorkerThreads::Shared().JoinAll();
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.Ready(60'000));
    int result = 0;
    EXPECT_EQ(child.Read(result), static_cast<ssize_t>(sizeof result));
    EXPECT_EQ(result, 2);
    const int status = child.Wait();
    // The exit code has a meaning just after a normal exit, so death by a signal is ruled out
    // first.
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
