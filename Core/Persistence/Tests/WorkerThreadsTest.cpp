#include "Core/Persistence/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "Core/Persistence/Persistence.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"

namespace {

using Core::Persistence::Persistence;
using Core::Persistence::WorkerThreads;

class WorkerThreadsTest : public ::testing::Test {
protected:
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

}  // namespace
