/*
 * Holds the saved state of one owner's leaderboard and the pieces it is built from. Each type
 * lists its fields in Describe, which serves both writing to JSON and reading back, so the keys
 * and their order there are the saved format. The setters go through Set, or through SetDirty for
 * new boards and bots, which is how a change reaches the dirty flag shared by profile records. The
 * record owns its boards and bots by shared pointer, so a caller that holds one edits the record
 * itself.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterStringEnum.h"
#include "Core/Json/JsonEnumTable.h"

namespace Game::Leaderboards {

class Leaderboard;

// Saved by name, for example "Rush" rather than 2, so renaming a value changes the saved format.
enum class BotType { Lazy = 0, Calm = 1, Rush = 2 };
CORE_JSON_ENUM(BotType, Lazy, Calm, Rush)

// The player's figures on one board: the true ones and the ones last shown.
class BoardData final : public Core::Interface::Profile::ProfileRecord {
public:
    template <class V>
    void Describe(V& v) {
        // These strings are the saved keys. All four figures are written even when they are 0.
        v("ActualScore", _actualScore);
        v("ActualPlace", _actualPlace);
        v("VisualScore", _visualScore);
        v("VisualPlace", _visualPlace);
    }

    std::int32_t ActualScore() const { return _actualScore; }
    std::int32_t ActualPlace() const { return _actualPlace; }
    std::int32_t VisualScore() const { return _visualScore; }
    std::int32_t VisualPlace() const { return _visualPlace; }
    // Setting the value a field already has leaves the dirty flag alone, so callers need not
    // compare first.
    void SetActualScore(std::int32_t value) { Set(_actualScore, value); }
    void SetActualPlace(std::int32_t value) { Set(_actualPlace, value); }
    void SetVisualScore(std::int32_t value) { Set(_visualScore, value); }
    void SetVisualPlace(std::int32_t value) { Set(_visualPlace, value); }
    // What the player is shown catches up with the truth.
    void Flush() {
        // With actual score 5 and place 2, both visual figures become 5 and 2. The actual ones are
        // not touched, so a second call changes nothing.
        SetVisualPlace(_actualPlace);
        SetVisualScore(_actualScore);
    }

private:
    std::int32_t _actualScore = 0;
    // Places count from 1, so 0 means the player has no place yet.
    std::int32_t _actualPlace = 0;
    std::int32_t _visualScore = 0;
    std::int32_t _visualPlace = 0;
};

// A simulated player, made once per leaderboard; only its score moves afterwards.
class BotRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    BotRecord() = default;
    // The id and type have no setters: they come from here or from reading a saved record.
    BotRecord(std::string id, BotType type) : _id(std::move(id)), _type(type) {}

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("Type", _type, Core::Json::StringEnum);
        v("Nickname", _nickname);
        // Avatar and frame are left out of the JSON while unset, whereas the numbers below are
        // written even at 0.
        v("Avatar", _avatar);
        v("Frame", _frame);
        v("Target", _target);
        v("Behaviour", _behaviour);
        v("Countdown", _countdown);
    }

    const std::string& ID() const { return _id; }
    BotType Type() const { return _type; }
    const std::string& Nickname() const { return _nickname; }
    const std::optional<std::string>& Avatar() const { return _avatar; }
    const std::optional<std::string>& Frame() const { return _frame; }
    std::int32_t Target() const { return _target; }
    std::int32_t Behaviour() const { return _behaviour; }
    std::int64_t Countdown() const { return _countdown; }
    void SetNickname(std::string value) { Set(_nickname, std::move(value)); }
    void SetAvatar(std::optional<std::string> value) { Set(_avatar, std::move(value)); }
    void SetFrame(std::optional<std::string> value) { Set(_frame, std::move(value)); }
    void SetTarget(std::int32_t value) { Set(_target, value); }
    void SetBehaviour(std::int32_t value) { Set(_behaviour, value); }
    void SetCountdown(std::int64_t value) { Set(_countdown, value); }

private:
    std::string _id;
    BotType _type = BotType::Lazy;
    std::string _nickname;
    std::optional<std::string> _avatar;
    std::optional<std::string> _frame;
    std::int32_t _target = 0;
    std::int32_t _behaviour = 0;
    std::int64_t _countdown = 0;
};

// An extension block of the record; nothing sets it.
class LeaderboardData : public Core::Interface::Profile::ProfileRecord {
public:
    // With no fields to visit, the block is written as an empty object.
    template <class V>
    void Describe(V&) {}
};

// What an owner keeps of its leaderboard in its own record: the leaderboard joined, the
// player's figures per board and the bots made for it.
//     {"ID":"lb-1","PlayerID":"p","Bots":[...],"Boards":{"board":{"ActualScore":10,...}}}
class LeaderboardRecord : public Core::Interface::Profile::ProfileRecord {
public:
    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("PlayerID", _playerID);
        v("Bots", _bots);
        // A null block is left out of the JSON altogether, while empty bots and boards are still
        // written as [] and {}.
        v("Data", _data);
        v("Boards", _boards);
    }

    const std::string& ID() const { return _id; }
    const std::string& PlayerID() const { return _playerID; }
    // Entries can be null as far as this type is concerned; GetBot checks each one before using
    // it.
    const std::vector<std::shared_ptr<BotRecord>>& Bots() const { return _bots; }
    const std::shared_ptr<LeaderboardData>& Data() const { return _data; }
    void SetData(std::shared_ptr<LeaderboardData> value) { Set(_data, std::move(value)); }
    // Depends on the id alone: a record can hold boards or bots and still not be joined.
    bool IsJoined() const { return !_id.empty(); }

    // Takes the leaderboard's id and the player id; the name of the first board that lists
    // the player, or null.
    virtual std::optional<std::string> Initialize(const std::string& playerID,
                                                  const Leaderboard& leaderboard);

    // Every board's figures when names is empty, else only those named.
    std::vector<std::pair<std::string, std::shared_ptr<BoardData>>> Take(
        const std::vector<std::string>& names) const;
    // Null when the board is absent; use EnsureBoard where the board must exist.
    std::shared_ptr<BoardData> GetBoard(std::string_view board) const;
    std::shared_ptr<BoardData> EnsureBoard(std::string_view board);

    std::int32_t GetActualScore(std::string_view board) const;
    std::int32_t GetActualPlace(std::string_view board) const;
    std::int32_t GetVisualScore(std::string_view board) const;
    std::int32_t GetVisualPlace(std::string_view board) const;
    // Creates the board if needed, so even setting 0 on an absent board adds an entry and marks
    // the record dirty. On an existing board whose score is already 0 it changes nothing.
    void SetActualScore(std::string_view board, std::int32_t value) {
        EnsureBoard(board)->SetActualScore(value);
    }
    void SetActualPlace(std::string_view board, std::int32_t value) {
        EnsureBoard(board)->SetActualPlace(value);
    }
    void SetVisualScore(std::string_view board, std::int32_t value) {
        EnsureBoard(board)->SetVisualScore(value);
    }
    void SetVisualPlace(std::string_view board, std::int32_t value) {
        EnsureBoard(board)->SetVisualPlace(value);
    }
    void FlushBoardScore(std::string_view board);

    // Null when no bot has this id.
    std::shared_ptr<BotRecord> GetBot(std::string_view id) const;
    void AddBot(std::shared_ptr<BotRecord> bot);

private:
    std::string _id;
    std::string _playerID;
    std::vector<std::shared_ptr<BotRecord>> _bots;
    std::shared_ptr<LeaderboardData> _data;
    // The transparent std::less<> lets find take a string_view directly, without building a
    // std::string for each lookup.
    std::map<std::string, std::shared_ptr<BoardData>, std::less<>> _boards;
};

}  // namespace Game::Leaderboards
