#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::Leaderboards {

// A leaderboard the player has joined and when its tournament ends.
class LeaderboardInfo {
public:
    LeaderboardInfo() = default;
    LeaderboardInfo(std::string playerID, std::string tournamentID, std::string leaderboardID,
                    std::int64_t timestamp)
        : _playerID(std::move(playerID)),
          _tournamentID(std::move(tournamentID)),
          _leaderboardID(std::move(leaderboardID)),
          _timestamp(timestamp) {}

    template <class V>
    void Describe(V& v) {
        v("PlayerID", _playerID);
        v("TournamentID", _tournamentID);
        v("LeaderboardID", _leaderboardID);
        v("Timestamp", _timestamp);
    }

    const std::string& PlayerID() const { return _playerID; }
    const std::string& TournamentID() const { return _tournamentID; }
    const std::string& LeaderboardID() const { return _leaderboardID; }
    // Unix seconds of the game clock.
    std::int64_t Timestamp() const { return _timestamp; }

    // The same leaderboard, or the same player in the same tournament.
    friend bool operator==(const LeaderboardInfo& a, const LeaderboardInfo& b) {
        return a._leaderboardID == b._leaderboardID ||
               (a._playerID == b._playerID && a._tournamentID == b._tournamentID);
    }

private:
    std::string _playerID;
    std::string _tournamentID;
    std::string _leaderboardID;
    std::int64_t _timestamp = 0;
};

// The leaderboards the player has joined, so that each launch can preload them. Persist and
// Cleanup change the list in place; it is written with the next save of the profile.
class LeaderboardProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    // How long an ended leaderboard is remembered.
    static constexpr std::int64_t TTL = 604800;

    template <class V>
    void Describe(V& v) {
        v("Leaderboards", _leaderboards);
    }

    const std::vector<LeaderboardInfo>& Leaderboards() const { return _leaderboards; }
    // Replaces the first equal entry or appends; an entry that has ended removes the first
    // equal one instead. now: unix seconds of the game clock.
    void Persist(const LeaderboardInfo& info, std::int64_t now);
    // Drops entries that ended more than TTL before now.
    void Cleanup(std::int64_t now);

private:
    std::vector<LeaderboardInfo> _leaderboards;
};

}  // namespace Game::Leaderboards
