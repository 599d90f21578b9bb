/*
 * Writes the stored value to the named parameter of the animator passed in.
 */
#include "Core/UI/Animation/BoolAnimatorParameterData.h"

#include "Engine/Animation/Animator.h"

namespace Core::UI {

void BoolAnimatorParameterData::Apply(Engine::Animation::Animator& animator) const {
    animator.SetBool(_parameter, _value);
}

}  // namespace Core::UI
