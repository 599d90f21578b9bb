/*
 * Sorts the rows of a leaderboard list and gives user and placeholder rows their construction and
 * log text.
 */
#include "Game/Leaderboards/View/LeaderboardItem.h"

#include <algorithm>

#include <fmt/format.h>

namespace Game::Leaderboards {

// Nulls go first because the comparison dereferences both sides. A placeholder at place 5 with
// shift -0.5 has order 4.5 and lands just above the rival at 5.
void SortLeaderboardItems(LeaderboardItems& items) {
    std::erase(items, nullptr);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

LeaderboardUser::LeaderboardUser(std::string nickname, const std::string& avatarGuid,
                                 const std::string& frameGuid, std::int32_t place, std::int32_t score)
    : Nickname(std::move(nickname)), Avatar(avatarGuid), Frame(frameGuid), Place(place), Score(score) {}

std::string LeaderboardUser::ToString() const {
    return fmt::format("[{0}] {1}: {2} - {3}", "LeaderboardUser", Place, Nickname, Score);
}

// Copies the whole user, then marks the copy as the player's whatever the source said.
LeaderboardMock::LeaderboardMock(const LeaderboardUser& user, float shift, bool visible)
    : LeaderboardUser(user), Shift(shift), Visible(visible) {
    IsPlayer = true;
}

std::string LeaderboardMock::ToString() const {
    return fmt::format("[{0}] {1}: {2} - {3} with {4} shift and visible: {5}", "LeaderboardMock", Place,
                       Nickname, Score, Shift, Visible);
}

}  // namespace Game::Leaderboards
