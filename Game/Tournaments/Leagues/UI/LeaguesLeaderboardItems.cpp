/*
 * Builds a podium row from a copied user and a shared pointer to its successor, which may be null.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardItems.h"

#include <fmt/format.h>

namespace Game::Tournaments::Leagues {

LeaderboardLeagueLeader::LeaderboardLeagueLeader(const Game::Leaderboards::LeaderboardUser& user,
                                                 std::shared_ptr<Game::Leaderboards::LeaderboardUser> newUser)
    : LeaderboardUser(user), NewUser(std::move(newUser)) {}

// The base version is called by its qualified name, as a plain call would recurse into this
// override.
std::string LeaderboardLeagueLeader::ToString() const {
    return fmt::format("[{0}] {1}\nOLD: {2}\nNEW: {3}", "LeaderboardLeagueLeader", Place,
                       LeaderboardUser::ToString(), NewUser ? NewUser->ToString() : std::string("null"));
}

}  // namespace Game::Tournaments::Leagues
