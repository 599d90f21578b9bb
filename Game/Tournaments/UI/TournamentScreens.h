#pragma once

#include <memory>

#include "Core/UI/Windows/Window.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/TournamentScreenModels.h"

namespace Game::Leaderboards {
class LeaderboardView;
}

namespace Game::Tournaments {

// A run's leaderboard. Once the window's own show has begun it brings the shown board up to
// date, fills the view with it and then takes the player's figures as seen, so that the next
// opening starts from what this one showed. Without a view it shows nothing more.
class TournamentLeaderboardScreen : public Core::UI::Window<TournamentLeaderboardScreenModel> {
public:
    // Held weakly: it lives in the window's tree.
    void SetView(const std::shared_ptr<Game::Leaderboards::LeaderboardView>& view) { _view = view; }
    std::shared_ptr<Game::Leaderboards::LeaderboardView> View() const { return _view.lock(); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Game::Leaderboards::LeaderboardView> _view;
};

// The base of the variants' information windows.
class TournamentInfoScreen : public Core::UI::Window<TournamentInfoScreenModel> {};

}  // namespace Game::Tournaments
