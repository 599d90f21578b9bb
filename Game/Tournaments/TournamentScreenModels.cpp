/*
 * Reads the window template from the run before the member takes the pointer; a null run gives an
 * empty template.
 */
#include "Game/Tournaments/TournamentScreenModels.h"

#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

TournamentLeaderboardScreenModel::TournamentLeaderboardScreenModel(
    std::shared_ptr<TournamentModel> tournament)
    : WindowModel(tournament ? tournament->Config()->Visual().Leaderboard() : std::string()),
      Tournament(std::move(tournament)) {}

}  // namespace Game::Tournaments
