#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Leaderboards/LeaderboardSettings.h"

namespace Game::Leaderboards {

class ILeaderboardConfig;
class ILeaderboardReward;
class Leaderboard;

// What a leaderboard belongs to (a tournament run): the leaderboard service files it under
// the tournament id and the player id the owner gives; its boards are configured and
// timed by the owner.
class ILeaderboardOwner {
public:
    virtual ~ILeaderboardOwner() = default;
    // The tournament id; empty for none (the request then names no tournament).
    virtual std::string Campaign() const = 0;
    virtual std::string PlayerID() const = 0;
    // Unix seconds of the activation; it seeds the bots' avatar order.
    virtual std::int64_t ActivateTimestamp() const = 0;
    // The board names, each the id of a board configuration.
    virtual std::vector<std::string> Boards() const = 0;
    // The whole running time, in seconds.
    virtual std::int64_t Duration() const = 0;
    // Seconds left until the owner ends.
    virtual std::int64_t Countdown() const = 0;
    virtual LeaderboardSettings Settings() const = 0;
    // The board's configuration, or null.
    virtual std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string& board) const = 0;

    // What the screens show. The defaults are an owner with nothing to show yet: no
    // leaderboard, no reward, no figures.
    // The owner's current leaderboard; null before its model's first refresh.
    virtual std::shared_ptr<const Leaderboard> GetLeaderboard() const { return nullptr; }
    // The reward whose place range holds the place, or null.
    virtual std::shared_ptr<const ILeaderboardReward> GetReward(const std::string& /*board*/,
                                                                std::int32_t /*place*/) const {
        return nullptr;
    }
    // What the player last saw of the board, and what is true now.
    virtual std::int32_t GetPlayerVisualPlace(const std::string& /*board*/) const { return 0; }
    virtual std::int32_t GetPlayerVisualScore(const std::string& /*board*/) const { return 0; }
    virtual std::int32_t GetPlayerActualPlace(const std::string& /*board*/) const { return 0; }
    virtual std::int32_t GetPlayerActualScore(const std::string& /*board*/) const { return 0; }
};

}  // namespace Game::Leaderboards
