/*
 * Fills the leaderboard window while it is being shown, between two flushes on the run.
 */
#include "Game/Tournaments/UI/TournamentScreens.h"

#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

Engine::Tasks::Task<> TournamentLeaderboardScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // The local pointer keeps the screen alive across the awaits.
    auto self = SharedFromThis<TournamentLeaderboardScreen>();
    co_await self->Window::ShowInitiation(token);
    auto view = self->_view.lock();
    auto model = self->Model();
    if (!view || !model || !model->Tournament) co_return;
    auto tournament = model->Tournament;
    // Read once, so the board filled and the board flushed afterwards are the same one.
    const auto board = tournament->Board();
    tournament->FlushLeaderboard();
    co_await view->Initialize(tournament, board, token);
    tournament->FlushBoardScore(board);
}

}  // namespace Game::Tournaments
