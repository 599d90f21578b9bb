#pragma once

#include <cstdint>
#include <string>

namespace Game::Leaderboards {
class Leaderboard;
}

namespace Game::Tournaments::Sprints {

class SprintRecord;

// One look at the board: every user not yet finished whose score has reached the target
// gets the next place, in the order of the user map (not by score), so everyone who crossed
// between two looks is placed in that order. True when the player was placed in this look.
bool PlaceFinishers(const Game::Leaderboards::Leaderboard& leaderboard, const std::string& board,
                    std::int32_t maxScore, SprintRecord& record);

}  // namespace Game::Tournaments::Sprints
