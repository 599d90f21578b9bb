/*
 * Guides the piece through the configured checkpoints by letting a coroutine and an event handler
 * take turns. Step1 sets _checkpoint and waits on _checkpointReached; OnPlayerMoveFinished
 * completes that source when the piece stands on the checkpoint, and otherwise refreshes the swipe
 * hint. A null _checkpointReached means that no checkpoint is awaited, and the handler then does
 * nothing.
 */
#include "Game/Quillon/Tutorials/TutorialLevel3.h"

#include <deque>
#include <string>
#include <utility>

#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Mechanics/Bot/PathHelper.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType TutorialLevel3Config::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<TutorialLevel3>();
}

void TutorialLevel3::DeclareHandlers(Core::Events::HandlerTable<TutorialLevel3>& t) {
    OnLevelStart(t).On(MechanicMoveEvent::FINISHED_MOVE, &TutorialLevel3::OnPlayerMoveFinished);
}

void TutorialLevel3::Inject(Engine::Container::Injector& injector) {
    CoreTutorialScript::Inject(injector);
    _player.Inject(injector);
}

// Takes no event, so a finished move of any piece gets here; the position tested is still that of
// the player's piece.
void TutorialLevel3::OnPlayerMoveFinished() {
    if (!_checkpointReached) return;
    const auto piece = _player.Piece();
    if (!piece) return;
    if (piece->Position() == _checkpoint) {
        // The step goes on inside this call: it awaits the next checkpoint (a new source) or
        // clears the hint and waits for the win (none).
        auto reached = _checkpointReached;
        reached->TrySetResult();
        if (!_checkpointReached) return;
    }
    ShowNextAdvise();
}

void TutorialLevel3::ShowNextAdvise() {
    const auto piece = _player.Piece();
    const auto context = GameContext();
    if (!piece || !context || !context->Grid()) return;
    const Engine::Scene::Vec2Int from = piece->Position();
    const auto path = PathHelper::CalculatePath(from, _checkpoint, false, *context->Grid(), nullptr);
    if (!path) {
        // With no way to the checkpoint, the hint of an earlier move would point the wrong way, so
        // it is removed.
        ClearHint();
        return;
    }
    // The path begins with the piece's own cell, hence index 1. From (2, 1) with (2, 2) next, the
    // difference is (0, 1), which GetDirection turns into the swipe.
    const Engine::Scene::Vec2Int next = path->size() >= 2 ? (*path)[1] : _checkpoint;
    ShowHint(DirectionUtils::GetDirection(next - from));
}

void TutorialLevel3::OnDisposed() {
    if (auto reached = std::exchange(_checkpointReached, nullptr)) reached->TrySetCanceled();
    CoreTutorialScript::OnDisposed();
}

Engine::Tasks::Task<> TutorialLevel3::Step1(Engine::Tasks::CancellationToken token) {
    if (GameContext()) LevelTutorialSteps::AddEarlyWinRule(*GameContext());
    std::deque<std::string> ids{"hard_core_05_01", "hard_core_06_01"};
    // A copy: the config may be read again while the step waits.
    const std::vector<Engine::Scene::Vec2Int> checkpoints = Config()->Checkpoints();
    RefCompletionSource reached = [this]() -> SourcePtr& { return _checkpointReached; };
    // An empty list skips the loop and goes straight to waiting for the win.
    for (const Engine::Scene::Vec2Int checkpoint : checkpoints) {
        _checkpoint = checkpoint;
        co_await Wait(reached, token);
        // Cleared on each round so that after the last checkpoint the handler sees null and shows
        // no new hint.
        _checkpointReached = nullptr;
        if (!ids.empty()) {
            TrackStep(ids.front());
            ids.pop_front();
        }
    }
    ClearHint();
    co_await WaitLevelFinished(token);
}

}  // namespace Game::Quillon::Tutorials
