#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/CheatList.h"

namespace Game::Tournaments {

class TournamentModel;

// The "Tournament" cheats of one run: its score, a leaderboard refresh and the bots' data,
// then the run's own items; empty before the run is initiated. Admin builds only.
class TournamentModelAdmin {
public:
    static std::vector<Core::Admin::CheatList> Cheats(const std::shared_ptr<TournamentModel>& model);
};

}  // namespace Game::Tournaments
