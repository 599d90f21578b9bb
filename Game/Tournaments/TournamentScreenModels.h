#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/UI/UILayer.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Game::Tournaments {

class TournamentModel;

// The leaderboard window of one run; its template is the run's visual "Leaderboard".
class TournamentLeaderboardScreenModel final : public Core::UI::WindowModel {
public:
    explicit TournamentLeaderboardScreenModel(std::shared_ptr<TournamentModel> tournament);

    const std::shared_ptr<TournamentModel> Tournament;
};

// A variant's information window, shown above the ordinary windows.
class TournamentInfoScreenModel final : public Core::UI::WindowModel {
public:
    TournamentInfoScreenModel(std::shared_ptr<TournamentModel> tournament, std::string viewAddress)
        : WindowModel(std::move(viewAddress)), Tournament(std::move(tournament)) {
        SetLayer(Core::Interface::UI::UILayer::Overlay);
    }

    const std::shared_ptr<TournamentModel> Tournament;
};

}  // namespace Game::Tournaments
