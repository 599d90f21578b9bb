/*
 * Copies a local pose both ways: Bake reads the posed transform into an entry, and Apply writes an
 * entry to the driven one.
 */
#include "Core/UI/StateViews/StateViewTransform.h"

namespace Core::UI {

void StateViewTransformData::Bake() {
    auto target = Target.lock();
    // Without a living target the stored pose stays as it was.
    if (!target) return;
    LocalRotation = target->LocalEulerAngles();
    LocalPosition = target->LocalPosition();
    LocalScale = target->LocalScale();
}

void StateViewTransform::Apply(Engine::Scene::Transform& target, const StateViewTransformData& data) {
    target.SetLocalPosition(data.LocalPosition);
    target.SetLocalEulerAngles(data.LocalRotation);
    target.SetLocalScale(data.LocalScale);
}

}  // namespace Core::UI
