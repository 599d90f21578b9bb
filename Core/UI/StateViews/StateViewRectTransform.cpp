/*
 * Copies a rect's pose both ways: Bake reads the posed rect into an entry, and Apply writes an
 * entry to the driven rect.
 */
#include "Core/UI/StateViews/StateViewRectTransform.h"

namespace Core::UI {

void StateViewRectTransformData::Bake() {
    auto target = Target.lock();
    // With the posed rect gone or never set, the entry keeps its earlier values.
    if (!target) return;
    LocalRotation = target->LocalEulerAngles();
    SizeDelta = target->SizeDelta();
    AnchoredPosition = target->AnchoredPosition();
    LocalScale = target->LocalScale();
}

void StateViewRectTransform::Apply(Engine::Scene::RectTransform& target,
                                   const StateViewRectTransformData& data) {
    target.SetSizeDelta(data.SizeDelta);
    target.SetAnchoredPosition(data.AnchoredPosition);
    target.SetLocalEulerAngles(data.LocalRotation);
    target.SetLocalScale(data.LocalScale);
}

}  // namespace Core::UI
