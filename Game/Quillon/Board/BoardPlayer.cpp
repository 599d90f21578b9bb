/*
 * Hands out the running playback's task, or a completed one without a source.
 */
#include "Game/Quillon/Board/BoardPlayer.h"

namespace Game::Quillon {

Engine::Tasks::Task<> BoardPlayer::WaitBoardSettle() const {
    if (_tracksPlayCompletionSource) return _tracksPlayCompletionSource->Task();
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Quillon
