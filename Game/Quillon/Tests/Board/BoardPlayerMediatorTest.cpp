/*
 * Checks that WaitAll ends only when the last lock is gone, whether the lock came from RunAsync or
 * AddLock. Completion sources keep the guarded tasks open until a test ends them by hand, so each
 * step can be checked at once, without timing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Engine/Tasks/CompletionSource.h"
#include "Game/Quillon/Board/BoardPlayerMediator.h"

using Engine::Tasks::CompletionSource;
using Engine::Tasks::Task;
using Game::Quillon::BoardPlayerMediator;

TEST(BoardPlayerMediatorTest, WaitAllWithoutLocksCompletesAtOnce) {
    BoardPlayerMediator mediator;
    EXPECT_TRUE(mediator.WaitAll().IsCompletedSuccessfully());
}

TEST(BoardPlayerMediatorTest, WaitAllEndsWithTheLastGuardedTaskAlsoWhenOneFailed) {
    BoardPlayerMediator mediator;
    CompletionSource<> first, second;
    auto firstRun = mediator.RunAsync([&] { return first.Task(); });
    auto secondRun = mediator.RunAsync([&] { return second.Task(); });
    EXPECT_EQ(mediator.LockCount(), 2u);
    auto wait = mediator.WaitAll();
    // A second wait shows that the last release completes more than one waiter.
    auto otherWait = mediator.WaitAll();
    EXPECT_FALSE(wait.IsCompleted());
    // A failed task gives up its lock too, but the error reaches only its own run: the waits stay
    // open for the second task and then end successfully.
    first.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    ASSERT_TRUE(firstRun.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(firstRun.Exception()), std::runtime_error);
    EXPECT_FALSE(wait.IsCompleted());
    second.TrySetResult();
    EXPECT_TRUE(secondRun.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(otherWait.IsCompletedSuccessfully());
    EXPECT_EQ(mediator.LockCount(), 0u);
}

TEST(BoardPlayerMediatorTest, AManualLockReleasesTheWaitersWhenRemoved) {
    BoardPlayerMediator mediator;
    mediator.AddLock(7);
    auto wait = mediator.WaitAll();
    // Lock 8 was not added, so removing it must not release the wait on 7.
    mediator.RemoveLock(8);
    EXPECT_FALSE(wait.IsCompleted());
    mediator.RemoveLock(7);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

// The guarded run outlives the mediator that started it.
TEST(BoardPlayerMediatorTest, ARunMayEndAfterTheMediatorIsGone) {
    CompletionSource<> animation;
    Task<> run;
    {
        auto mediator = std::make_unique<BoardPlayerMediator>();
        run = mediator->RunAsync([&] { return animation.Task(); });
    }
    animation.TrySetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}
