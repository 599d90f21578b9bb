#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Common/Collections/IndexedDictionary.h"

namespace Game::Leaderboards {

// One board: user id to score, in an explicit order that is the ranking once sorted (the
// entry at position i has place i + 1).
class Board {
public:
    using Entries = Core::Common::IndexedDictionary<std::string, std::int32_t>;

    std::int32_t GetScore(const std::string& user) const;
    // Only for a user already on the board.
    void SetScore(const std::string& user, std::int32_t score);
    // 64 bits: a full board of large scores overflows 32.
    std::int64_t TotalScore() const;

    Entries& Scores() { return _scores; }
    const Entries& Scores() const { return _scores; }

private:
    Entries _scores;
};

struct User {
    std::string Nickname;
    std::string Avatar;
    std::string Frame;
};

struct UserAttributes {
    std::int32_t GlobalScore = 0;
    std::int32_t GlobalPlace = 0;
};

// A leaderboard of the leaderboard service: its boards, users and the global figures of its
// users. Replaced, never merged, by the next answer; Player is local only.
class Leaderboard {
public:
    static constexpr const char* BOARD = "board";
    static constexpr const char* GLOBAL = "global";
    static constexpr std::int32_t GLOBAL_MAX_PLACE = 999;
    // The global board of the run before, best first, as the service sends it beside "data".
    static constexpr const char* GLOBAL_PREVIOUS = "global_previous";

    // The service's answer. Throws std::invalid_argument for text that is not a leaderboard
    // object (broken JSON, wrong member types, an id unfit for a request path); a leaderboard
    // without "data" is returned with HasData() false. A null member stays unset.
    static std::shared_ptr<Leaderboard> Parse(std::string_view text);

    std::string ID;
    std::string Tournament;
    std::int32_t Matchmaking = 0;
    std::int32_t Cohort = 0;
    std::optional<std::map<std::string, Board>> Data;
    std::map<std::string, User> Users;
    std::map<std::string, UserAttributes> Attributes;
    // Kept apart from Data: it is shown, never scored or sent back.
    std::optional<Board> GlobalPrevious;
    std::string Player;

    bool HasData() const { return Data.has_value(); }

    Board* GetBoard(std::string_view name);
    const Board* GetBoard(std::string_view name) const;
    const User* GetUser(const std::string& id) const;
    const User* GetPlayer() const { return GetUser(Player); }
    void SetPlayer(std::string id) { Player = std::move(id); }
    bool HasPlayer(std::string_view board) const;
    std::optional<UserAttributes> TryGetUserAttributes() const;

    int GetPlace(const std::string& user, std::string_view board) const;
    int GetPlayerPlace(std::string_view board) const { return GetPlace(Player, board); }
    int GetPlayerIndex(std::string_view board) const;
    std::int32_t GetPlayerScore(std::string_view board) const;
    // Never adds the player to the board.
    void SetPlayerScore(std::string_view board, std::int32_t score);

    // Higher score first, the player first on a tie, then user ids in ordinal order.
    void Sort(std::string_view board);
    void Sort();
    // The comparison of the board order, negative when a ranks before b.
    int Compare(const std::pair<std::string, std::int32_t>& a,
                const std::pair<std::string, std::int32_t>& b) const;
};

}  // namespace Game::Leaderboards
