/*
 * Lets the chosen entry's parameter data, if it has any, act on the animator.
 */
#include "Core/UI/StateViews/StateViewAnimatorParameter.h"

namespace Core::UI {

void StateViewAnimatorParameter::Apply(Engine::Animation::Animator& target,
                                       const StateViewAnimatorParameterData& data) {
    if (data.Data) data.Data->Apply(target);
}

}  // namespace Core::UI
