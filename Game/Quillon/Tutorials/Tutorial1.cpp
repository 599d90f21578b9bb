/*
 * Drives the level 1 text hints as one coroutine step fed by game events. START_GAME triggers the
 * script, and Step1 then waits in turn for the tricks panel, the player's steering and the end of
 * the level. OnPlayerMoveFinished counts turns and completes the source that WaitForRackPlaced
 * awaits; OnDisposed cancels that source and brings the panel back.
 */
#include "Game/Quillon/Tutorials/Tutorial1.h"

#include <utility>

#include "Core/Attribution/IAttributionManager.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Hints/TutorialHintType.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

Game::Tutorial::TutorialScriptType Tutorial1Config::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<Tutorial1>();
}

void Tutorial1::DeclareHandlers(Core::Events::HandlerTable<Tutorial1>& t) {
    t.On(CoreGameplayEvent::START_GAME, &Tutorial1::OnGameStarted)
        .On(MechanicMoveEvent::FINISHED_MOVE, &Tutorial1::OnPlayerMoveFinished);
}

void Tutorial1::Inject(Engine::Container::Injector& injector) {
    CoreTutorialScript::Inject(injector);
    _attribution = injector.TryGet<Core::Attribution::IAttributionManager>();
    _player.Inject(injector);
}

void Tutorial1::OnPlayerMoveFinished(const MechanicMoveEvent& event) {
    if (!event.Direction() || !_player.IsPiece(event.Mechanic())) return;
    // The first move only sets _lastDirection. Left, Left, Up, Left gives 0, 0, 1, 2 turns, so the
    // fourth move ends the wait.
    const Direction direction = *event.Direction();
    // The piece drives on by itself: only a change of its direction is the player steering.
    if (_lastDirection && *_lastDirection != direction) ++_turns;
    _lastDirection = direction;
    if (_turns < TurnsToSteer) return;
    // The field is emptied before the step resumes, so later moves find no source to complete.
    if (auto source = std::exchange(_rackPlacedCompletionSource, nullptr)) source->TrySetResult();
}

bool Tutorial1::CanRun() {
    return GameContext() && CurrentLevelNumber() == Level;
}

std::vector<Game::Tutorial::TutorialStepData> Tutorial1::GetSteps() {
    return {{StepOf(&Tutorial1::Step1), "Step1"}};
}

void Tutorial1::RevealTricks() {
    // Emptying the handle first makes a second call do nothing, so both the end of Step1 and
    // OnDisposed can call this.
    if (auto hide = std::exchange(_tricksPanelHide, std::nullopt)) hide->Dispose();
}

void Tutorial1::OnDisposed() {
    if (auto source = std::exchange(_rackPlacedCompletionSource, nullptr)) source->TrySetCanceled();
    RevealTricks();
    CoreTutorialScript::OnDisposed();
}

Task<> Tutorial1::Step1(CancellationToken token) {
    auto panel = co_await TutorialModels::WaitAnchor(TutorialModels::TRICKS_PANEL, token);
    TrackStep("hard_core_01_01");
    RevealTricks();
    _tricksPanelHide = TutorialModels::HideElement(panel);
    const auto& config = *Config();
    ShowHint(config.Hint1(), TutorialHintType::Bottom);
    co_await Engine::Tasks::Delay(0.1, token);
    co_await WaitForRackPlaced(token);

    TrackStep("hard_core_01_02");
    HideDragAdvisor();
    ShowHint(config.Hint2(), TutorialHintType::Bottom);
    co_await WaitLevelFinished(token);
    RevealTricks();
    TrackStep("hard_core_01_03");
    if (_attribution) _attribution->Track("tutorial_complete");
}

Task<> Tutorial1::WaitForRackPlaced(CancellationToken token) {
    // Turns made before this wait (during the short delay) count.
    if (_turns >= TurnsToSteer) co_return;
    // Without the check above, two turns made during the delay would leave this wait hanging until
    // one more move finished.
    co_await Wait([this]() -> SourcePtr& { return _rackPlacedCompletionSource; }, token);
}

}  // namespace Game::Quillon::Tutorials
