// A leaderboard service answer as the leaderboard client reads it, then sorted and ranked.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Game/Leaderboards/Leaderboard.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Game::Leaderboards::Leaderboard> leaderboard;
    try {
        // Only std::invalid_argument counts as a refused input. An exception of another type
        // leaves the function and libFuzzer reports it as a crash.
        leaderboard = Game::Leaderboards::Leaderboard::Parse(Fuzz::AsText(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (!leaderboard->Data) return 0;
    // The first user stands in for the player; begin() may be dereferenced only because Users is
    // not empty.
    if (!leaderboard->Users.empty()) leaderboard->SetPlayer(leaderboard->Users.begin()->first);
    leaderboard->Sort();
    for (const auto& [name, board] : *leaderboard->Data) {
        (void)board.TotalScore();
        int place = 0;
        for (const auto& [user, score] : board.Scores()) {
            // Places count from 1: place is raised before the comparison, so the first score must
            // answer 1 and the third 3.
            if (leaderboard->GetPlace(user, name) != ++place)
                Fuzz::Fail("a place is not its position", user, name);
        }
        // Compares neighbours, so boards of 0 or 1 scores skip the loop. Equal scores, compared as
        // 0, pass.
        for (int i = 1; i < static_cast<int>(board.Scores().size()); ++i) {
            if (leaderboard->Compare(board.Scores().Get(i - 1), board.Scores().Get(i)) > 0)
                Fuzz::Fail("the board is not in order", board.Scores().Get(i - 1).first,
                           board.Scores().Get(i).first);
        }
    }
    return 0;
}
