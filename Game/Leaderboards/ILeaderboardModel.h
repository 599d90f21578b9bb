#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Tasks/Task.h"

namespace Game::Leaderboards {

class Leaderboard;

// One owner's leaderboard: real players and bots merged, with the player's figures per
// board kept in the owner's record.
class ILeaderboardModel {
public:
    virtual ~ILeaderboardModel() = default;

    // The leaderboard last shown (FlushLeaderboard), else the latest; null before the first
    // successful refresh.
    virtual std::shared_ptr<Leaderboard> GetLeaderboard() const = 0;
    virtual bool IsJoined() const = 0;
    virtual std::int32_t GetActualPlace(std::string_view board) const = 0;
    virtual std::int32_t GetActualScore(std::string_view board) const = 0;
    virtual std::int32_t GetVisualPlace(std::string_view board) const = 0;
    virtual std::int32_t GetVisualScore(std::string_view board) const = 0;
    virtual void AddActualScore(std::string_view board, std::int32_t score) = 0;
    virtual void SetActualScore(std::string_view board, std::int32_t score) = 0;
    virtual void FlushBoardScore(std::string_view board) = 0;
    virtual void FlushLeaderboard() = 0;
    // Until the first successful refresh, then the background refresh runs.
    virtual Engine::Tasks::Task<> Initialize() = 0;
    virtual Engine::Tasks::Task<bool> Refresh() = 0;
    // Takes the player off the record's leaderboard, or off every one (developer tools).
    virtual Engine::Tasks::Task<> Cleanup(bool everything) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Game::Leaderboards
