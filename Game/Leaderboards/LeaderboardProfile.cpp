/*
 * Updates and prunes the list of joined leaderboards, matching entries by LeaderboardInfo's
 * operator==.
 */
#include "Game/Leaderboards/LeaderboardProfile.h"

#include <algorithm>

namespace Game::Leaderboards {

void LeaderboardProfile::Persist(const LeaderboardInfo& info, std::int64_t now) {
    auto equal = std::find(_leaderboards.begin(), _leaderboards.end(), info);
    // An entry that ends exactly now is still stored.
    if (info.Timestamp() < now) {
        if (equal != _leaderboards.end()) _leaderboards.erase(equal);
        return;
    }
    if (equal != _leaderboards.end()) {
        *equal = info;
    } else {
        _leaderboards.push_back(info);
    }
}

void LeaderboardProfile::Cleanup(std::int64_t now) {
    // Walks from the back, so erasing an entry shifts only those already checked.
    for (auto i = _leaderboards.size(); i-- > 0;) {
        if (_leaderboards[i].Timestamp() + TTL < now)
            _leaderboards.erase(_leaderboards.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Game::Leaderboards
