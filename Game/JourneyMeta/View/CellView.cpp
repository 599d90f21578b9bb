/*
 * Keeps a cell's number, marker and animation in step with its level and state. The parts are held
 * weakly and looked up at each use, so a cell built without one of them skips that step.
 */
#include "Game/JourneyMeta/View/CellView.h"

#include <string>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/JourneyMeta/View/CellNumberText.h"

namespace Game::JourneyMeta::View {

const char* ToString(CellViewAnimState state) {
    switch (state) {
        case CellViewAnimState::Idle:
            return "Idle";
        case CellViewAnimState::Activate:
            return "Activate";
        case CellViewAnimState::Glow:
            return "Glow";
        case CellViewAnimState::Hide:
            return "Hide";
    }
    // Reached only by a value outside the enum, which then plays as Idle.
    return "Idle";
}

void CellView::Initialize(int level) {
    _level = level;
    if (auto text = _levelNumberText.lock(); Engine::Scene::IsAlive(text))
        text->SetText(std::to_string(level + 1));
}

void CellView::SetActiveState() {
    _active = true;
    if (auto container = _stateViewContainer.lock()) container->SetState("Active");
    if (auto marker = _activeMarker.lock(); Engine::Scene::IsAlive(marker)) marker->SetActive(true);
}

Engine::Tasks::Task<> CellView::PlayAnimState(CellViewAnimState state,
                                              Engine::Tasks::CancellationToken token) {
    // Checked before anything changes, so a cancelled call leaves both animator and visual as they
    // were.
    if (token.IsCancellationRequested()) co_return;
    auto self = SharedFromThis<CellView>();
    self->_player.Play(ToString(state));
    if (state == CellViewAnimState::Hide) {
        // Nothing in this class turns the visual on again.
        if (auto visual = self->_visual.lock(); Engine::Scene::IsAlive(visual)) visual->SetActive(false);
    }
    // The local self keeps this cell's memory valid across the wait.
    if (state == CellViewAnimState::Activate) co_await Engine::Tasks::Delay(self->_activationDelay, token);
}

}  // namespace Game::JourneyMeta::View
