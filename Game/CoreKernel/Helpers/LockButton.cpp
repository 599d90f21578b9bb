/*
 * A tap sets the shake trigger on the weakly held animator, and does nothing once that animator is
 * gone.
 */
#include "Game/CoreKernel/Helpers/LockButton.h"

#include "Engine/Animation/Animator.h"

namespace Game::CoreKernel::Helpers {

void LockButton::OnPointerClick(Engine::UI::PointerEventData&) {
    if (auto animator = _animator.lock(); animator && Engine::Scene::IsAlive(animator))
        animator->SetTrigger(ShakeTrigger);
}

}  // namespace Game::CoreKernel::Helpers
