#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DataStore.h"
#include "Apps/DevServer/Server/Exchange.h"

namespace Apps::DevServer {

// The leaderboard service: one leaderboard per tournament id, made on first use with the
// boards and players of Content/DevServer/leaderboards.json; a player who inserts, selects
// or updates joins it. Every answer is the leaderboard with every board in full (best score
// first), its "users" and the "userAttributes" of the global board (a player's scores on
// every leaderboard added up, and the place among all players). Kept in "leaderboards.json".
class LeaderboardExchange {
public:
    LeaderboardExchange(const DataStore& data, const std::filesystem::path& content);

    Reply Insert(const Call& call);
    Reply Select(const Call& call);
    Reply Update(const Call& call);
    Reply Remove(const Call& call);

private:
    // The tournament's leaderboard with the sender in it (under the lock).
    nlohmann::ordered_json& Join(const nlohmann::ordered_json& body);
    nlohmann::ordered_json Answer(const nlohmann::ordered_json& leaderboard) const;
    void Save() const;

    const DataStore& _data;
    nlohmann::ordered_json _fixture;
    mutable std::mutex _mutex;
    nlohmann::ordered_json _leaderboards;  // tournament -> leaderboard
};

}  // namespace Apps::DevServer
