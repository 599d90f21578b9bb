/*
 * Checks the small rules kept by three mechanic records, without a level or editor: the turn order
 * of the player's direction, the booster's respawn list and the hatch's respawn timing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"

using namespace Game::Quillon;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

TEST(MechanicRecords, RotateAndRespawnPositionsFollowTheirOrder) {
    PlayerMechanicData player;
    std::vector<Direction> turns;
    for (int i = 0; i < 5; ++i) {
        player.Rotate();
        turns.push_back(player.InitialDirection);
    }
    EXPECT_EQ(turns, (std::vector<Direction>{Direction::Up, Direction::Right, Direction::Down,
                                             Direction::Left, Direction::None}));
    // A value outside the named directions has no successor, so a turn falls back to None.
    player.InitialDirection = static_cast<Direction>(9);
    player.Rotate();
    EXPECT_EQ(player.InitialDirection, Direction::None);

    SpeedUpMechanicData booster;
    IBoosterMechanicData& respawn = booster;
    respawn.AddRespawnPosition({1, 1});
    respawn.AddRespawnPosition({2, 2});
    // The second add replaced {1, 1}, so the list is filled directly below to get more than one
    // entry.
    EXPECT_EQ(booster.RespawnPosition, (std::vector<Vec2Int>{{2, 2}}));
    booster.RespawnPosition.push_back({3, 3});
    booster.RespawnPosition.push_back({3, 3});
    // Removing an absent position changes nothing, and removing a duplicated one takes out a
    // single copy.
    respawn.RemoveRespawnPosition({9, 9});
    respawn.RemoveRespawnPosition({3, 3});
    EXPECT_EQ(booster.RespawnPosition, (std::vector<Vec2Int>{{2, 2}, {3, 3}}));

    HatchSpawnerData hatch;
    ISpawnerMechanicData& timing = hatch;
    timing.SetRespawnLock(false);
    timing.SetRespawnDelay(-4);
    EXPECT_TRUE(timing.GetRespawnLock());
    EXPECT_EQ(hatch.RespawnDelay, -4);
}
