/*
 * Passes the background type's name to the state container, and does nothing once the container is
 * gone.
 */
#include "Game/Quillon/View/Board/BackgroundView.h"

#include "Core/UI/StateViews/StateViewContainer.h"

namespace Game::Quillon {

void BackgroundView::SetBackground(BackgroundType type) {
    if (auto container = _stateViewContainer.lock(); Engine::Scene::IsAlive(container))
        container->SetState(BackgroundTypeName(type));
}

}  // namespace Game::Quillon
