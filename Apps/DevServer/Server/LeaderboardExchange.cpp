/*
 * Keeps a JSON tree of leaderboards in memory, mirrored to one file, and answers requests from it.
 * Insert, Select and Update pass through Join, which makes the leaderboard and the membership if
 * needed, then Save, then Answer, which builds a sorted copy with global totals; Remove skips
 * Join. The public methods hold one mutex while they use the tree, because Join returns a
 * reference into it and Answer reads every leaderboard.
 */
#include "Apps/DevServer/Server/LeaderboardExchange.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonSettings.h"

namespace Apps::DevServer {

namespace {

constexpr const char* StoreFile = "leaderboards.json";

using Json = nlohmann::ordered_json;

// Copies just the members that are text. What is missing or of another type stays absent, so that
// the update() in Join does not overwrite the stored value with it.
Json Identity(const Json& user) {
    Json identity = Json::object();
    for (const char* key : {"nickname", "avatar", "frame"}) {
        if (user.contains(key) && user[key].is_string()) identity[key] = user[key];
    }
    return identity;
}

// A score as the client reads it: a 32-bit signed number.
std::int32_t Score(const Json& value) {
    // A number written with a fraction, even 5.0, is refused here, since the parser keeps it as
    // floating point.
    if (!value.is_number_integer()) throw ClientError(400, "A score is not a whole number");
    const auto score = value.get<std::int64_t>();
    if (score < INT32_MIN || score > INT32_MAX) throw ClientError(400, "A score is out of range");
    return static_cast<std::int32_t>(score);
}

}  // namespace

// Keeps a reference to the store, which must outlive this object. A missing fixture stops
// construction, while a missing store, or one that is not an object, just starts with no
// leaderboards.
LeaderboardExchange::LeaderboardExchange(const DataStore& data, const std::filesystem::path& content)
    : _data(data) {
    std::ifstream in(content / "leaderboards.json", std::ios::binary);
    if (!in) throw std::runtime_error("the fixture leaderboards.json is missing");
    std::ostringstream text;
    text << in.rdbuf();
    Core::Json::JsonDocument::Parse(text.str(), Core::Json::JsonSettings{}.MaxDepth, _fixture);
    auto stored = _data.ReadJson(StoreFile);
    _leaderboards = stored && stored->is_object() ? std::move(*stored) : Json::object();
}

void LeaderboardExchange::Save() const {
    _data.WriteJson(StoreFile, _leaderboards);
}

// Throws before it changes anything when the tournament, the user or the user's id is missing. The
// returned reference points into _leaderboards and is good only under the lock and until another
// tournament is added.
Json& LeaderboardExchange::Join(const Json& body) {
    const std::string tournament = RequireText(body, "tournament");
    if (!body.contains("user") || !body["user"].is_object())
        throw ClientError(400, "The member \"user\" is missing");
    const Json& user = body["user"];
    const std::string id = RequireText(user, "id");
    if (!_leaderboards.contains(tournament)) {
        Json made;
        // Remove finds a leaderboard by this id, not by the tournament: "cup_12" is answered as
        // "lb-cup_12".
        made["id"] = "lb-" + tournament;
        made["tournament"] = tournament;
        made["matchmaking"] = 0;
        made["cohort"] = 0;
        made["data"] = Json::object();
        made["users"] = Json::object();
        for (const auto& board : _fixture.value("boards", Json::array()))
            made["data"][board.get<std::string>()] = Json::object();
        for (const auto& player : _fixture.value("players", Json::array())) {
            const std::string playerID = player.value("id", "");
            made["users"][playerID] = Identity(player);
            for (auto& [board, scores] : made["data"].items()) {
                // A fixture player appears on every board, with 0 where the fixture gives no
                // score.
                scores[playerID] = player.contains("scores") ? player["scores"].value(board, 0) : 0;
            }
        }
        _leaderboards[tournament] = std::move(made);
    }
    // Looked up after the insertion above: ordered_json keeps its members in a vector, so adding
    // one can move the others and leave an earlier reference dangling.
    Json& leaderboard = _leaderboards[tournament];
    // A field the sender leaves out keeps what it said before.
    Json& identity = leaderboard["users"][id];
    // For a new player the lookup has just made a null member, which becomes an object here.
    if (!identity.is_object()) identity = Json::object();
    identity.update(Identity(user));
    for (auto& [board, scores] : leaderboard["data"].items()) {
        // Boards added by earlier updates are not in the fixture, so a newcomer gets a 0 on those
        // as well.
        if (!scores.contains(id)) scores[id] = 0;
    }
    return leaderboard;
}

namespace {

// Best first; equal scores keep their order.
Json Sorted(const Json& scores) {
    std::vector<std::pair<std::string, Json>> sorted;
    for (const auto& [user, score] : scores.items()) sorted.emplace_back(user, score);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second.template get<std::int64_t>() > b.second.template get<std::int64_t>();
    });
    Json ordered = Json::object();
    // ordered_json writes members in the order they were added, which is what carries the ranking
    // into the answer.
    for (auto& [user, score] : sorted) ordered[user] = score;
    return ordered;
}

}  // namespace

Json LeaderboardExchange::Answer(const Json& leaderboard) const {
    // Works on a copy, so that sorting and the added members never reach the stored leaderboard.
    Json answer = leaderboard;
    // Every board best first; equal scores keep their order.
    for (auto& [board, scores] : answer["data"].items()) scores = Sorted(scores);
    // The global board: every player's scores on every leaderboard added up.
    std::map<std::string, std::int64_t> totals;
    for (const auto& [tournament, each] : _leaderboards.items()) {
        for (const auto& [board, scores] : each["data"].items()) {
            for (const auto& [user, score] : scores.items()) totals[user] += score.get<std::int64_t>();
        }
    }
    Json attributes = Json::object();
    for (const auto& [user, identity] : leaderboard["users"].items()) {
        // A member without any score is entered with a total of 0.
        const std::int64_t total = totals[user];
        std::int64_t place = 1;
        // The place is one more than the number of players with a higher total, so ties share it:
        // totals of 50, 50 and 30 give places 1, 1 and 3.
        for (const auto& [other, score] : totals) place += score > total ? 1 : 0;
        // Sums are kept in 64 bits and can leave the 32-bit range of a single score: 2147483647 +
        // 1 is sent as 2147483647. The place still comes from the full total.
        attributes[user] = {{"user_global_score", std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX)},
                            {"user_global_place", place}};
    }
    answer["userAttributes"] = std::move(attributes);
    // A numbered run ("<id>_<n>") also carries the global board of the run before it.
    const std::string tournament = leaderboard.value("tournament", "");
    const auto cut = tournament.rfind('_');
    if (cut != std::string::npos && cut + 1 < tournament.size() &&
        std::all_of(tournament.begin() + static_cast<std::ptrdiff_t>(cut) + 1, tournament.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; }) &&
        tournament.size() - cut <= 10) {
        // The limit above allows at most nine digits, which fit a 32-bit long. For "cup_12" the
        // cut is 3, the number 12 and the previous run "cup_11".
        const long number = std::stol(tournament.substr(cut + 1));
        const std::string previous = tournament.substr(0, cut + 1) + std::to_string(number - 1);
        Json board = Json::object();
        // The check is required: on a const document operator[] must not be given a missing key.
        // Without an earlier run the answer carries an empty board.
        if (_leaderboards.contains(previous)) {
            const Json& before = _leaderboards[previous];
            if (before.contains("data") && before["data"].contains("global"))
                board = Sorted(before["data"]["global"]);
        }
        answer["global_previous"] = std::move(board);
    }
    return answer;
}

Reply LeaderboardExchange::Insert(const Call& call) {
    std::lock_guard lock(_mutex);
    Json& leaderboard = Join(call.Json());
    Save();
    return JsonReply(Answer(leaderboard));
}

// Reading is also a write: the sender joins the leaderboard and the store is saved.
Reply LeaderboardExchange::Select(const Call& call) {
    std::lock_guard lock(_mutex);
    Json& leaderboard = Join(call.Json());
    Save();
    return JsonReply(Answer(leaderboard));
}

Reply LeaderboardExchange::Update(const Call& call) {
    const Json& body = call.Json();
    std::lock_guard lock(_mutex);
    // A body that is not an object, or has no user, ends up as an empty object here and is refused
    // for its missing id.
    const std::string user = RequireText(body.contains("user") ? body["user"] : Json::object(), "id");
    const Json data = body.value("data", Json::object());
    if (!data.is_object()) throw ClientError(400, "The member \"data\" is not an object");
    // Called for its exceptions alone. All scores are checked before Join, so one bad score
    // refuses the request with nothing changed.
    for (const auto& [board, score] : data.items()) Score(score);
    Json& leaderboard = Join(body);
    // The sent score replaces the stored one even when it is lower; an unknown board name creates
    // that board.
    for (const auto& [board, score] : data.items()) leaderboard["data"][board][user] = score;
    // A board named for the first time lists every member of the leaderboard.
    for (auto& [board, scores] : leaderboard["data"].items()) {
        for (const auto& [member, identity] : leaderboard["users"].items()) {
            if (!scores.contains(member)) scores[member] = 0;
        }
    }
    Save();
    return JsonReply(Answer(leaderboard));
}

Reply LeaderboardExchange::Remove(const Call& call) {
    const std::string user = RequireText(call.Json(), "userId");
    // Empty when the route has no id group, which means every leaderboard.
    const std::string id = call.Capture();
    std::lock_guard lock(_mutex);
    Json removed = Json::object();
    for (auto& [tournament, leaderboard] : _leaderboards.items()) {
        if (!id.empty() && leaderboard.value("id", "") != id) continue;
        // Erasing a key that is not there does nothing, so a player who never joined is no error.
        leaderboard["users"].erase(user);
        for (auto& [board, scores] : leaderboard["data"].items()) scores.erase(user);
        removed = leaderboard;
    }
    Save();
    // Without an id the player has left every leaderboard; the answer names none of them.
    if (id.empty()) return JsonReply(Json{{"data", Json::object()}});
    // A leaderboard that matched holds at least its id, so an empty object can only mean that none
    // matched.
    if (removed.empty()) throw ClientError(404, fmt::format("No leaderboard \"{}\"", id));
    return JsonReply(Answer(removed));
}

}  // namespace Apps::DevServer
