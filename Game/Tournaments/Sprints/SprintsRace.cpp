/*
 * Gives finishing places in a SprintRecord to users whose score reached the target, skipping those
 * already placed.
 */
#include "Game/Tournaments/Sprints/SprintsRace.h"

#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Sprints/SprintsRecord.h"

namespace Game::Tournaments::Sprints {

bool PlaceFinishers(const Game::Leaderboards::Leaderboard& leaderboard, const std::string& board,
                    std::int32_t maxScore, SprintRecord& record) {
    const auto* scores = leaderboard.GetBoard(board);
    bool player = false;
    for (const auto& [id, user] : leaderboard.Users) {
        if (record.FinishedPlace(id) > 0) continue;
        // With no such board every score is 0, so a positive target places nobody.
        const std::int32_t score = scores ? scores->GetScore(id) : 0;
        if (score < maxScore) continue;
        // With places 1 and 2 taken, the next is 3.
        record.AddFinished(id, record.LastPlace() + 1);
        player = player || id == leaderboard.Player;
    }
    return player;
}

}  // namespace Game::Tournaments::Sprints
