#include <gtest/gtest.h>

#include "Game/Quillon/Board/BoardPlayer.h"

using Game::Quillon::BoardPlayer;

// The level starts no playback: the board is settled at once, and what the end of a level
// waits for next is the mediator's locks.
TEST(BoardPlayerTest, SettlesAtOnceAndHandsTheWaitToItsMediator) {
    BoardPlayer player;
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsMulti());
    EXPECT_TRUE(player.WaitBoardSettle().IsCompletedSuccessfully());
    player.Mediator().AddLock(3);
    auto locks = player.Mediator().WaitAll();
    EXPECT_TRUE(player.WaitBoardSettle().IsCompletedSuccessfully());
    EXPECT_FALSE(locks.IsCompleted());
    player.Mediator().RemoveLock(3);
    EXPECT_TRUE(locks.IsCompletedSuccessfully());
}
