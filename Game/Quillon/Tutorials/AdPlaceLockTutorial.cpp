/*
 * Plays the ad-lock lesson as one coroutine step, with event handlers that start it and wake it.
 * The step and the handlers share _mechanicRemoved, a completion source that is set while the step
 * waits for the removal. The handle in _tricksPanelHide keeps the panel hidden, and both the
 * step's normal end and OnDisposed release it through RevealTricks.
 */
#include "Game/Quillon/Tutorials/AdPlaceLockTutorial.h"

#include <utility>

#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceEvent.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Tutorials/TutorialModels.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType AdPlaceLockTutorialScriptConfig::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<AdPlaceLockTutorial>();
}

void AdPlaceLockTutorial::DeclareHandlers(Core::Events::HandlerTable<AdPlaceLockTutorial>& t) {
    t.On(CoreGameplayEvent::START_GAME, &AdPlaceLockTutorial::OnGameStarted);
    t.On(AdPlaceEvent::REMOVED, &AdPlaceLockTutorial::OnInstruction);
}

void AdPlaceLockTutorial::OnInstruction() {
    // Null unless Step1 is waiting, so a removal at another moment does nothing; the local copy
    // keeps the source alive if the resumed step clears the field.
    if (auto source = _mechanicRemoved) source->TrySetResult();
}

bool AdPlaceLockTutorial::CanRun() {
    // The context is absent outside a level scene; LEVEL 10 matches a LevelGlobalID of 9, since
    // level numbers start at 1.
    return GameContext() && CurrentLevelNumber() == LEVEL;
}

std::vector<Game::Tutorial::TutorialStepData> AdPlaceLockTutorial::GetSteps() {
    return {{StepOf(&AdPlaceLockTutorial::Step1), "Step1"}};
}

Engine::Tasks::Task<> AdPlaceLockTutorial::Step1(Engine::Tasks::CancellationToken token) {
    auto panel = co_await TutorialModels::WaitAnchor(TutorialModels::TRICKS_PANEL, token);
    TrackStep("soft_adslot_01");
    // Releases a handle left by an earlier run before the next line stores a new one.
    RevealTricks();
    _tricksPanelHide = TutorialModels::HideElement(panel);
    const auto& config = *Config();
    ShowHint(config.Hint(), config.HintType());
    // A position off the board fails the step here.
    auto cell = GameContext()->Grid()->RequireCell(config.TargetCell());
    if (auto lock = cell->GetMechanic<AdPlaceLockMechanic>()) lock->SetFree();
    co_await Engine::Tasks::Delay(0.1, token);
    ShowCellAdvisor(config.TargetCell());
    co_await WaitMechanicRemoved(token);
    TrackStep("soft_adslot_02");
    HideAdvisor();
    ClearHint();
    RevealTricks();
    co_await WaitLevelFinished(token);
}

Engine::Tasks::Task<> AdPlaceLockTutorial::WaitMechanicRemoved(Engine::Tasks::CancellationToken token) {
    return Wait([this]() -> SourcePtr& { return _mechanicRemoved; }, std::move(token));
}

void AdPlaceLockTutorial::RevealTricks() {
    // The exchange empties the field first, so a repeated call finds nothing to dispose.
    if (auto hide = std::exchange(_tricksPanelHide, std::nullopt)) hide->Dispose();
}

void AdPlaceLockTutorial::OnDisposed() {
    if (auto source = std::exchange(_mechanicRemoved, nullptr)) source->TrySetCanceled();
    RevealTricks();
    CoreTutorialScript::OnDisposed();
}

}  // namespace Game::Quillon::Tutorials
