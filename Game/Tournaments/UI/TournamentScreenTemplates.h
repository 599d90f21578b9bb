#pragma once

namespace Game::Tournaments {

// The tournament windows, built in code: the leaderboard window around a leaderboard view and
// the plain information window.
class TournamentScreenTemplates {
public:
    TournamentScreenTemplates() = delete;

    static constexpr const char* LeaderboardAddress = "Tournaments/LeaderboardWindow";
    static constexpr const char* InfoAddress = "Tournaments/InfoWindow";

    static void Register();
    static void Unregister();
};

}  // namespace Game::Tournaments
