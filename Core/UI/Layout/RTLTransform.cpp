/*
 * Mirrors by negating the x scale read once at wake-up, so a scale of 2 becomes -2 and later
 * returns to 2.
 */
#include "Core/UI/Layout/RTLTransform.h"

#include "Engine/Scene/Transform.h"

namespace Core::UI {

void RTLTransform::Awake() {
    _scale = GetTransform()->LocalScale().x;
}

void RTLTransform::Validate(bool rtl) {
    auto transform = GetTransform();
    auto scale = transform->LocalScale();
    scale.x = rtl ? -_scale : _scale;
    transform->SetLocalScale(scale);
}

}  // namespace Core::UI
