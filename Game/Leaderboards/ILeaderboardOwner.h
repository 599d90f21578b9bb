#pragma once

#include <cstdint>
#include <string>

namespace Game::Leaderboards {

// What a leaderboard belongs to (a tournament run): the leaderboard service files it under
// the tournament id and the player id the owner gives.
class ILeaderboardOwner {
public:
    virtual ~ILeaderboardOwner() = default;
    // The tournament id; empty for none (the request then names no tournament).
    virtual std::string Campaign() const = 0;
    virtual std::string PlayerID() const = 0;
    // Seconds left until the owner ends.
    virtual std::int64_t Countdown() const = 0;
};

}  // namespace Game::Leaderboards
