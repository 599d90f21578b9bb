/*
 * Turns the service's answer into a Leaderboard and answers questions about scores and places on
 * its boards. Parse checks each member it reads and throws before returning anything partial.
 * Board queries go through GetBoard, which also reaches the separately kept previous global board.
 * Places are positions in a board's entry order, so Sort must follow score changes before places
 * are read. SetPlayer belongs before Sort, because the player's id decides ties.
 */
#include "Game/Leaderboards/Leaderboard.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonSettings.h"

namespace Game::Leaderboards {

namespace {

using Json = nlohmann::ordered_json;

// Accepts JSON integers only, so 5.0 is refused as well as "5". The text in what names the value
// in the error.
std::int32_t Int32(const Json& value, const char* what) {
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(what) + " is not a whole number");
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    // The library stores non-negative parsed integers as unsigned. They are compared unsigned
    // because a huge value read as int64 could wrap: 18446744073709551615 would become -1 and pass
    // the range check below.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(Max))
            throw std::invalid_argument(std::string(what) + " is out of range");
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > Max)
        throw std::invalid_argument(std::string(what) + " is out of range");
    return static_cast<std::int32_t>(wide);
}

// Null members are skipped: the field keeps its default.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// A missing or null member gives an empty string; any other type than a string throws.
std::string Text(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return {};
    if (!value->is_string()) throw std::invalid_argument(std::string(key) + " is not a string");
    return value->get<std::string>();
}

// Returns its argument by reference, so the check can stand inside a range-for without copying the
// JSON.
const Json& Object(const Json& value, const char* what) {
    if (!value.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return value;
}

// The id goes into request paths: it must be there and hold no control character.
void CheckID(const std::string& id) {
    if (id.empty()) throw std::invalid_argument("The leaderboard has no id");
    // The unsigned type matters: where char is signed, bytes of 0x80 and above would be negative,
    // fall below 0x20 and make every non-ASCII id fail.
    for (unsigned char c : id) {
        if (c < 0x20 || c == 0x7f) throw std::invalid_argument("The leaderboard id has a control character");
    }
}

}  // namespace

std::int32_t Board::GetScore(const std::string& user) const {
    std::int32_t score = 0;
    return _scores.TryGetValue(user, score) ? score : 0;
}

void Board::SetScore(const std::string& user, std::int32_t score) {
    // The check comes first so that an unknown user is ignored rather than added. The entry's rank
    // is not recomputed here.
    if (_scores.ContainsKey(user)) _scores.Set(user, score);
}

std::int64_t Board::TotalScore() const {
    std::int64_t total = 0;
    for (const auto& [user, score] : _scores) total += score;
    return total;
}

std::shared_ptr<Leaderboard> Leaderboard::Parse(std::string_view text) {
    Json root;
    try {
        Core::Json::JsonDocument::Parse(text, Core::Json::JsonSettings{}.MaxDepth, root);
    } catch (const Core::Json::JsonException& error) {
        // Rethrown as the type the checks below use, so callers catch one exception for broken
        // text and for wrong content.
        throw std::invalid_argument(error.what());
    }
    Object(root, "The answer");
    auto leaderboard = std::make_shared<Leaderboard>();
    leaderboard->ID = Text(root, "id");
    CheckID(leaderboard->ID);
    leaderboard->Tournament = Text(root, "tournament");
    if (const Json* value = Member(root, "matchmaking"))
        leaderboard->Matchmaking = Int32(*value, "matchmaking");
    if (const Json* value = Member(root, "cohort")) leaderboard->Cohort = Int32(*value, "cohort");
    if (const Json* data = Member(root, "data")) {
        // Created before the loop, so an empty "data" object still gives HasData() true, unlike a
        // missing or null one.
        auto& boards = leaderboard->Data.emplace();
        for (const auto& [name, scores] : Object(*data, "data").items()) {
            if (scores.is_null()) continue;
            // Creates the board even when it has no scores; a null board was skipped above and
            // GetBoard finds nothing for it.
            Board& board = boards[name];
            for (const auto& [user, score] : Object(scores, "A board").items()) {
                if (score.is_null()) continue;
                board.Scores().Set(user, Int32(score, "A score"));
            }
        }
    }
    // Entries are read in the order of the text, which ordered_json preserves, and Parse does no
    // sorting of its own.
    if (const Json* previous = Member(root, GLOBAL_PREVIOUS)) {
        Board& board = leaderboard->GlobalPrevious.emplace();
        for (const auto& [user, score] : Object(*previous, GLOBAL_PREVIOUS).items()) {
            if (score.is_null()) continue;
            board.Scores().Set(user, Int32(score, "A score"));
        }
    }
    if (const Json* users = Member(root, "users")) {
        for (const auto& [id, user] : Object(*users, "users").items()) {
            if (user.is_null()) continue;
            Object(user, "A user");
            leaderboard->Users[id] = User{Text(user, "nickname"), Text(user, "avatar"), Text(user, "frame")};
        }
    }
    if (const Json* attributes = Member(root, "userAttributes")) {
        for (const auto& [id, each] : Object(*attributes, "userAttributes").items()) {
            if (each.is_null()) continue;
            Object(each, "User attributes");
            // Starts from zeros, so a user with only one of the two figures still gets an entry
            // with the other at 0.
            UserAttributes read;
            if (const Json* value = Member(each, "user_global_score"))
                read.GlobalScore = Int32(*value, "A global score");
            if (const Json* value = Member(each, "user_global_place"))
                read.GlobalPlace = Int32(*value, "A global place");
            leaderboard->Attributes[id] = read;
        }
    }
    return leaderboard;
}

Board* Leaderboard::GetBoard(std::string_view name) {
    // This name is tested before Data, so it always means the separate board, even if "data" holds
    // one with the same name.
    if (name == GLOBAL_PREVIOUS) return GlobalPrevious ? &*GlobalPrevious : nullptr;
    if (!Data) return nullptr;
    auto it = Data->find(std::string(name));
    return it == Data->end() ? nullptr : &it->second;
}

const Board* Leaderboard::GetBoard(std::string_view name) const {
    // The cast only shares the lookup: the other overload changes nothing, and the result becomes
    // const again on return.
    return const_cast<Leaderboard*>(this)->GetBoard(name);
}

const User* Leaderboard::GetUser(const std::string& id) const {
    auto it = Users.find(id);
    return it == Users.end() ? nullptr : &it->second;
}

bool Leaderboard::HasPlayer(std::string_view board) const {
    const Board* found = GetBoard(board);
    return found && found->Scores().ContainsKey(Player);
}

std::optional<UserAttributes> Leaderboard::TryGetUserAttributes() const {
    auto it = Attributes.find(Player);
    if (it == Attributes.end()) return std::nullopt;
    return it->second;
}

int Leaderboard::GetPlace(const std::string& user, std::string_view board) const {
    const Board* found = GetBoard(board);
    // Places count from 1, so the entry at index 0 has place 1. A missing board gives 0, which no
    // entry's place can be.
    return found ? found->Scores().IndexOfKey(user) + 1 : 0;
}

int Leaderboard::GetPlayerIndex(std::string_view board) const {
    const Board* found = GetBoard(board);
    return found ? found->Scores().IndexOfKey(Player) : -1;
}

std::int32_t Leaderboard::GetPlayerScore(std::string_view board) const {
    const Board* found = GetBoard(board);
    return found ? found->GetScore(Player) : 0;
}

void Leaderboard::SetPlayerScore(std::string_view board, std::int32_t score) {
    if (Board* found = GetBoard(board)) found->SetScore(Player, score);
}

// With the player "z" and a user "a" both at 50, the player ranks first despite the later id; at
// 60 against 50 the higher score wins before ids are looked at. Only equal ids with equal scores
// compare as 0, so the order of distinct users is fully determined.
int Leaderboard::Compare(const std::pair<std::string, std::int32_t>& a,
                         const std::pair<std::string, std::int32_t>& b) const {
    if (a.second != b.second) return a.second > b.second ? -1 : 1;
    const bool aPlayer = a.first == Player;
    const bool bPlayer = b.first == Player;
    if (aPlayer != bPlayer) return aPlayer ? -1 : 1;
    // Ordinal: byte order of the UTF-8 text, which is code-unit order for the ids in use.
    const int order = a.first.compare(b.first);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void Leaderboard::Sort(std::string_view board) {
    Board* found = GetBoard(board);
    if (!found) return;
    found->Scores().Sort([this](const auto& a, const auto& b) { return Compare(a, b); });
}

// Covers the boards in Data only; the previous global board keeps its order unless it is sorted by
// name.
void Leaderboard::Sort() {
    if (!Data) return;
    for (auto& [name, board] : *Data) Sort(name);
}

}  // namespace Game::Leaderboards
