/*
 * Leads the player through two hinted swipes and then to the main goal, as one coroutine step.
 * Step1 shows a hint and suspends on a completion source held in a field; the move and goal
 * handlers complete that source, which lets the step go on. _allowedDirections tells the move
 * handler which swipe the current wait accepts.
 */
#include "Game/Quillon/Tutorials/TutorialLevel1.h"

#include <algorithm>
#include <utility>

#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

namespace Game::Quillon::Tutorials {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

void TutorialLevel1::DeclareHandlers(Core::Events::HandlerTable<TutorialLevel1>& t) {
    OnLevelStart(t)
        .On(MechanicMoveEvent::FINISHED_MOVE, &TutorialLevel1::OnPlayerDirectionChanged)
        .On(GoalEvent::COMPLETED, &TutorialLevel1::OnGoalCompleted);
}

void TutorialLevel1::Inject(Engine::Container::Injector& injector) {
    CoreTutorialScript::Inject(injector);
    _player.Inject(injector);
}

void TutorialLevel1::OnPlayerDirectionChanged(const MechanicMoveEvent& event) {
    // With no wait in progress _movement is null, so moves finished between the two swipes, such
    // as during the NextFrame pause, are not counted.
    if (!_movement || !event.Direction()) return;
    if (!_player.IsPiece(event.Mechanic())) return;
    if (std::find(_allowedDirections.begin(), _allowedDirections.end(), *event.Direction()) ==
        _allowedDirections.end())
        return;
    // Cleared before it resumes the step: the step's next wait is made after this returns.
    auto movement = std::exchange(_movement, nullptr);
    movement->TrySetResult();
}

void TutorialLevel1::OnGoalCompleted() {
    // The local copy keeps the source alive while the resumed step runs, whatever happens to the
    // field.
    if (auto goal = _goalCompleted) goal->TrySetResult();
}

void TutorialLevel1::OnDisposed() {
    // Both sources are taken out of their fields before being cancelled, so a handler called
    // afterwards finds nothing to complete.
    if (auto goal = std::exchange(_goalCompleted, nullptr)) goal->TrySetCanceled();
    if (auto movement = std::exchange(_movement, nullptr)) movement->TrySetCanceled();
    CoreTutorialScript::OnDisposed();
}

Task<> TutorialLevel1::Step1(CancellationToken token) {
    ShowHint(Direction::Left);
    TrackStep("hard_core_01_01");
    std::vector<Direction> left{Direction::Left};
    co_await WaitMovement(std::move(left), token);

    const auto piece = _player.Piece();
    // A piece at y = 0 gives Up; a piece at y = 3, or no piece at all, gives Down.
    const Direction next = piece && piece->Position().y == 0 ? Direction::Up : Direction::Down;
    TrackStep("hard_core_02_01");
    co_await Engine::Tasks::NextFrame(token);
    ShowHint(next);
    std::vector<Direction> turn{next};
    co_await WaitMovement(std::move(turn), token);

    ClearHint();
    TrackStep("hard_core_03_01");
    ShowUIAdvisor(Core::UI::AnchorManager::GetAnchor(LevelTutorialSteps::MainGoalAnchor));
    // A goal completed before this point is not waited for: the source is made here.
    RefCompletionSource goal = [this]() -> SourcePtr& { return _goalCompleted; };
    co_await Wait(goal, token);
    TrackStep("hard_core_03_02");
}

Task<> TutorialLevel1::WaitMovement(std::vector<Direction> directions, CancellationToken token) {
    // Set before the source exists, so the handler cannot match a move against the directions of
    // the previous wait.
    _allowedDirections = std::move(directions);
    RefCompletionSource movement = [this]() -> SourcePtr& { return _movement; };
    co_await Wait(movement, token);
}

}  // namespace Game::Quillon::Tutorials
