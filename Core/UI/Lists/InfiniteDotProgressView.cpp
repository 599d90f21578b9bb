/*
 * Switches the dot's state container to "on" or "off" while that container is alive.
 */
#include "Core/UI/Lists/InfiniteDotProgressView.h"

#include "Core/UI/StateViews/StateViewContainer.h"

namespace Core::UI {

void InfiniteDotProgressView::SetActive(bool state) {
    if (Engine::Scene::IsAlive(_container)) _container->SetState(state ? "on" : "off");
}

}  // namespace Core::UI
