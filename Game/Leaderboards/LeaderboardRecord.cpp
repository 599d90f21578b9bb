/*
 * Lookups and changes on the saved record go through one map of boards and one list of bots. Reads
 * go through GetBoard and never create anything, while writes go through EnsureBoard, which adds
 * the board on first use. Changes made directly to a container call SetDirty themselves, because
 * they bypass Set.
 */
#include "Game/Leaderboards/LeaderboardRecord.h"

#include <algorithm>

#include "Game/Leaderboards/Leaderboard.h"

namespace Game::Leaderboards {

std::optional<std::string> LeaderboardRecord::Initialize(const std::string& playerID,
                                                         const Leaderboard& leaderboard) {
    // Both ids are stored before the boards are looked at, so the record counts as joined even
    // when nullopt is returned.
    Set(_id, leaderboard.ID);
    Set(_playerID, playerID);
    if (!leaderboard.Data) return std::nullopt;
    for (const auto& [name, board] : *leaderboard.Data) {
        if (board.Scores().ContainsKey(playerID)) return name;
    }
    return std::nullopt;
}

// The result follows the map's key order, not that of names, and unknown names are skipped. The
// pointers are shared with the record, not copies.
std::vector<std::pair<std::string, std::shared_ptr<BoardData>>> LeaderboardRecord::Take(
    const std::vector<std::string>& names) const {
    std::vector<std::pair<std::string, std::shared_ptr<BoardData>>> taken;
    for (const auto& [name, data] : _boards) {
        if (names.empty() || std::find(names.begin(), names.end(), name) != names.end())
            taken.emplace_back(name, data);
    }
    return taken;
}

std::shared_ptr<BoardData> LeaderboardRecord::GetBoard(std::string_view board) const {
    auto it = _boards.find(board);
    return it == _boards.end() ? nullptr : it->second;
}

std::shared_ptr<BoardData> LeaderboardRecord::EnsureBoard(std::string_view board) {
    auto it = _boards.find(board);
    // An entry holding a null pointer is treated as missing and replaced, so callers can
    // dereference the result unchecked.
    if (it != _boards.end() && it->second) return it->second;
    auto made = std::make_shared<BoardData>();
    _boards.insert_or_assign(std::string(board), made);
    SetDirty();
    return made;
}

std::int32_t LeaderboardRecord::GetActualScore(std::string_view board) const {
    auto data = GetBoard(board);
    // A missing board reads as 0, the same as a fresh one.
    return data ? data->ActualScore() : 0;
}
std::int32_t LeaderboardRecord::GetActualPlace(std::string_view board) const {
    auto data = GetBoard(board);
    return data ? data->ActualPlace() : 0;
}
std::int32_t LeaderboardRecord::GetVisualScore(std::string_view board) const {
    auto data = GetBoard(board);
    return data ? data->VisualScore() : 0;
}
std::int32_t LeaderboardRecord::GetVisualPlace(std::string_view board) const {
    auto data = GetBoard(board);
    return data ? data->VisualPlace() : 0;
}

void LeaderboardRecord::FlushBoardScore(std::string_view board) {
    // A board that does not exist stays absent; flushing creates nothing.
    if (auto data = GetBoard(board)) data->Flush();
}

std::shared_ptr<BotRecord> LeaderboardRecord::GetBot(std::string_view id) const {
    for (const auto& bot : _bots) {
        // Null entries are skipped, and the first match wins, since AddBot does not check for a
        // repeated id.
        if (bot && bot->ID() == id) return bot;
    }
    return nullptr;
}

void LeaderboardRecord::AddBot(std::shared_ptr<BotRecord> bot) {
    _bots.push_back(std::move(bot));
    SetDirty();
}

}  // namespace Game::Leaderboards
