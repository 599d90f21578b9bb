/*
 * Reads the screen ratio on enabling or on a call to Apply, so a later size change needs another
 * Apply.
 */
#include "Core/UI/Animation/AnimationCurveScaler.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

void AnimationCurveScaler::Apply() {
    // The casts keep the fraction: 1080 by 2400 gives 0.45.
    const float ratio = static_cast<float>(Engine::Render::Screen::Width()) /
                        static_cast<float>(Engine::Render::Screen::Height());
    GetTransform()->SetLocalScale(Engine::Scene::Vec3::One() * Curve.Evaluate(ratio));
}

void AnimationCurveScaler::OnEnable() {
    Apply();
}

}  // namespace Core::UI
