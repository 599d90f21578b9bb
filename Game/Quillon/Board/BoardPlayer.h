#pragma once

#include <memory>

#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Board/BoardPlayerMediator.h"

namespace Game::Quillon {

// The level's gate for board animation playback: the end of a level waits for it to settle,
// then for its mediator's locks, before the result screens. The level starts no track
// playback of its own, so it settles at once unless a playback is under way. One per level
// scene; main thread only.
class BoardPlayer {
public:
    bool IsPlaying() const { return _playing; }
    // More than one track under way.
    bool IsMulti() const { return _trackCounter > 1; }
    BoardPlayerMediator& Mediator() { return _mediator; }
    const BoardPlayerMediator& Mediator() const { return _mediator; }

    // The running playback's completion; already complete when none runs.
    Engine::Tasks::Task<> WaitBoardSettle() const;

private:
    BoardPlayerMediator _mediator;
    bool _playing = false;
    int _trackCounter = 0;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> _tracksPlayCompletionSource;
};

}  // namespace Game::Quillon
