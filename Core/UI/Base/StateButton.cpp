/*
 * Stores the state before the look and the signal, so listeners of Changed already read the new
 * value.
 */
#include "Core/UI/Base/StateButton.h"

#include "Core/UI/StateViews/StateViewContainer.h"

namespace Core::UI {

void StateButton::SetState(bool state, bool notify) {
    _state = state;
    if (auto container = _container.lock(); container && Engine::Scene::IsAlive(container))
        container->SetState(state ? ON : OFF);
    if (notify) Changed.Invoke();
}

}  // namespace Core::UI
