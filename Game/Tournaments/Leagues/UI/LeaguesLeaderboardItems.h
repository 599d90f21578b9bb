#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Leaderboards/View/LeaderboardItem.h"

namespace Core::Rewards {
class Reward;
}

namespace Game::Tournaments::Leagues {

// A podium row: shows the copied user and, once its swap has played, the new one.
class LeaderboardLeagueLeader final : public Game::Leaderboards::LeaderboardUser {
public:
    LeaderboardLeagueLeader(const Game::Leaderboards::LeaderboardUser& user,
                            std::shared_ptr<Game::Leaderboards::LeaderboardUser> newUser);

    std::string ToString() const override;

    std::shared_ptr<Game::Leaderboards::LeaderboardUser> NewUser;
};

// A promotion or demotion marker, sorted right below the row of its place.
class LeaderboardLeagueChange final : public Game::Leaderboards::LeaderboardItem {
public:
    static constexpr const char* PROMOTION = "promotion";
    static constexpr const char* DEMOTION = "demotion";

    LeaderboardLeagueChange(std::int32_t place, std::string state) : Place(place), State(std::move(state)) {}

    float Order() const override { return static_cast<float>(Place) + 0.5f; }
    std::string ToString() const { return "[LeaderboardLeagueChange]"; }

    std::int32_t Place = 0;
    std::string State;
};

// One rung of the league ladder as the league tab shows it.
struct LeagueRewardModel {
    std::int32_t League = 0;
    // The promotion reward while the player has not reached the league yet.
    std::shared_ptr<Core::Rewards::Reward> Reward;
    bool Active = false;
};

}  // namespace Game::Tournaments::Leagues
