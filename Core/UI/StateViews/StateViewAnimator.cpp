/*
 * Hands the animator the chosen entry's controller, even a null one.
 */
#include "Core/UI/StateViews/StateViewAnimator.h"

namespace Core::UI {

void StateViewAnimator::Apply(Engine::Animation::Animator& target, const StateViewAnimatorData& data) {
    target.SetController(data.Controller);
}

}  // namespace Core::UI
