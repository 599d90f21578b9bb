/*
 * Maps a flag to the container's "on" or "off" state while the container is alive.
 */
#include "Core/UI/InfiniteDotProgressView.h"

#include "Core/UI/StateViewContainer.h"

namespace Core::UI {

void InfiniteDotProgressView::SetActive(bool state) {
    if (Engine::Scene::IsAlive(_container)) _container->SetState(state ? "on" : "off");
}

}  // namespace Core::UI
