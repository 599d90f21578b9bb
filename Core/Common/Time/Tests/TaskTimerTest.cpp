/*
 * Checks how a timer's wait ends: by running out its scaled duration, by the timer's own Cancel,
 * or by the caller's token. Each test creates a loop first and steps it by hand, so game time
 * moves in known amounts. The wait is then inspected between steps, since a pending wait settles
 * on a frame update.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Common/Time/TaskTimer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"

using Core::Common::TaskTimer;
using Engine::Runtime::TestLoop;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::OperationCanceledException;

namespace {

TEST(TaskTimerTest, CompletesAfterItsDurationOfScaledTime) {
    TestLoop loop;
    Engine::Runtime::Time::SetTimeScale(0.5f);
    TaskTimer timer(1.f);
    auto wait = timer.Start();

    loop.StepSeconds(1.9, 0.1f);  // 0.95 s of game time
    EXPECT_FALSE(wait.IsCompleted());
    // Real time now totals 2.1 s, which at half scale is 1.05 s and passes the 1 s duration.
    loop.StepSeconds(0.2, 0.1f);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST(TaskTimerTest, OwnCancelOrCallersTokenFailTheWaitWithCancellation) {
    TestLoop loop;
    {
        TaskTimer timer(1.f);
        auto wait = timer.Start();
        loop.Step(0.1f);
        timer.Cancel();
        EXPECT_EQ(timer.Cancellation(), nullptr);
        loop.Step(0.1f);
        EXPECT_TRUE(wait.IsCanceled());
        // One wait per timer: a later start fails at once.
        auto again = timer.Start();
        EXPECT_TRUE(again.IsCanceled());
        EXPECT_THROW(again.Result(), OperationCanceledException);
    }
    {
        TaskTimer timer(1.f);
        CancellationTokenSource caller;
        auto wait = timer.Start(caller.Token());
        caller.Cancel();
        loop.Step(0.1f);
        EXPECT_TRUE(wait.IsCanceled());
        // Cancellation runs one way: the caller's token ends the linked wait but leaves the
        // timer's own source untouched.
        EXPECT_FALSE(timer.CancellationToken().IsCancellationRequested());
    }
}

TEST(TaskTimerTest, WaitOutlivesTheTimerAndDisposeKeepsItRunning) {
    TestLoop loop;
    auto timer = std::make_unique<TaskTimer>(0.5f);
    auto wait = timer->Start();
    timer->Dispose();
    EXPECT_EQ(timer->Cancellation(), nullptr);
    timer->Cancel();  // nothing left to cancel
    // The pending wait holds its own copies of the duration and tokens, so it can finish without
    // the timer.
    timer.reset();
    loop.StepSeconds(0.6, 0.1f);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

}  // namespace
