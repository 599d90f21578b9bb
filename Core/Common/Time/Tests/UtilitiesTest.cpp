/*
 * Checks helpers that act on a shared pointer field holding a cancellation or completion source,
 * and the minimum and maximum of time spans. The helpers take the field itself, so they can end
 * the old source and leave the field empty or holding a fresh one. The tests keep a second pointer
 * or a task from the old source, because the field no longer leads to it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Core/Common/Base/TimeSpan.h"
#include "Core/Common/Base/TimeSpanUtil.h"
#include "Core/Common/Time/CancellationUtil.h"
#include "Core/Common/Time/CompletionSourceUtil.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"

using namespace std::chrono_literals;
using Core::Common::CancellationUtil;
using Core::Common::CompletionSourceUtil;
using Core::Common::TimeSpan;
using Core::Common::TimeSpanUtil;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::CompletionSource;
using Engine::Tasks::Task;

namespace {

// The 100 s delay is far longer than the stepped time, so this work can end in these tests only
// through its token.
Task<> WaitLong(CancellationToken token) {
    co_await Engine::Tasks::Delay(100.0, token);
}

TEST(CancellationUtilTest, CancelAndDisposeEndsTheAwaitingWorkAndEmptiesTheField) {
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<CancellationTokenSource> field;
    // An empty field is accepted and stays empty.
    CancellationUtil::CancelAndDispose(field);
    EXPECT_EQ(field, nullptr);

    field = std::make_shared<CancellationTokenSource>();
    // Keeps the source alive after the field lets go of it, so its flags can still be read.
    auto held = field;
    auto work = WaitLong(field->Token());
    CancellationUtil::CancelAndDispose(field);
    EXPECT_EQ(field, nullptr);
    EXPECT_TRUE(held->IsCancellationRequested());
    EXPECT_TRUE(held->IsDisposed());
    // The delay notices the cancellation on a frame update, so the work is checked only after a
    // step.
    loop.Step();
    EXPECT_TRUE(work.IsCanceled());
}

TEST(CancellationUtilTest, CancelAndRenewLeavesAFreshSource) {
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<CancellationTokenSource> field;
    CancellationUtil::CancelAndRenew(field);  // an empty field just gets a source
    ASSERT_NE(field, nullptr);
    auto first = field;
    auto work = WaitLong(field->Token());

    CancellationUtil::CancelAndRenew(field);
    auto second = field;
    CancellationUtil::CancelAndRenew(field);

    ASSERT_NE(field, nullptr);
    // The pointers are compared by address. Holding the first and second sources prevents their
    // addresses from being reused, which could make a fresh source look like an old one.
    EXPECT_NE(field, first);
    EXPECT_NE(field, second);
    EXPECT_FALSE(field->IsCancellationRequested());
    EXPECT_TRUE(first->IsCancellationRequested());
    EXPECT_TRUE(second->IsCancellationRequested());
    loop.Step();
    EXPECT_TRUE(work.IsCanceled());
}

TEST(CompletionSourceUtilTest, SafeSetResultTwiceCompletesOnceAndEmptiesTheFieldFirst) {
    std::shared_ptr<CompletionSource<>> field = std::make_shared<CompletionSource<>>();
    auto task = field->Task();
    int completions = 0;
    bool fieldEmptyInContinuation = false;
    // The coroutine outlives the lambda object, so it captures nothing and takes what it needs as
    // parameters, which are kept in its frame. The pointed-to locals must outlive the
    // continuation.
    auto continuation = [](Task<> done, int* count, bool* empty,
                           std::shared_ptr<CompletionSource<>>* f) -> Task<> {
        co_await done;
        ++*count;
        *empty = *f == nullptr;
    }(task, &completions, &fieldEmptyInContinuation, &field);

    CompletionSourceUtil::SafeSetResult(field);
    // The field is already empty, so the second call completes nothing and the count stays at 1.
    CompletionSourceUtil::SafeSetResult(field);

    EXPECT_EQ(completions, 1);
    // The continuation found the field empty, so the helper clears it before completing the
    // source. Code resumed this way can store a new source without having it wiped.
    EXPECT_TRUE(fieldEmptyInContinuation);
    EXPECT_EQ(field, nullptr);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(CompletionSourceUtilTest, ResultSafeCancelAndRenewKeepTheFieldEmptyOrFresh) {
    auto valued = std::make_shared<CompletionSource<std::string>>();
    auto valuedTask = valued->Task();
    CompletionSourceUtil::SafeSetResult(valued, "done");
    CompletionSourceUtil::SafeSetResult(valued, "again");
    EXPECT_EQ(valued, nullptr);
    // The first value stays; the second call had no source left to write to.
    EXPECT_EQ(valuedTask.Result(), "done");

    auto cancelled = std::make_shared<CompletionSource<int>>();
    auto cancelledTask = cancelled->Task();
    CompletionSourceUtil::SafeCancel(cancelled);
    CompletionSourceUtil::SafeCancel(cancelled);
    EXPECT_EQ(cancelled, nullptr);
    EXPECT_TRUE(cancelledTask.IsCanceled());

    std::shared_ptr<CompletionSource<>> renewed;
    CompletionSourceUtil::SetResultAndRenew(renewed);  // an empty field just gets a source
    ASSERT_NE(renewed, nullptr);
    auto first = renewed->Task();
    // Completes the source that handed out the first task, then leaves a new pending one in the
    // field.
    CompletionSourceUtil::SetResultAndRenew(renewed);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_NE(renewed, nullptr);
    EXPECT_FALSE(renewed->IsCompleted());
}

TEST(TimeSpanUtilTest, MinAndMaxPickTheSmallerAndTheLarger) {
    const TimeSpan shorter = 90s;
    const TimeSpan longer = 2min;
    EXPECT_EQ(TimeSpanUtil::Min(longer, shorter), shorter);
    EXPECT_EQ(TimeSpanUtil::Max(shorter, longer), longer);
    // Spans are compared with their sign, so -1 is smaller than 1 although the magnitudes are
    // equal.
    EXPECT_EQ(TimeSpanUtil::Min(TimeSpan(-1), TimeSpan(1)), TimeSpan(-1));
    EXPECT_EQ(TimeSpanUtil::Max(shorter, TimeSpan(90s)), shorter);
}

}  // namespace
