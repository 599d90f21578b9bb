#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// Scales its object uniformly by a curve over the screen's width over height.
class AnimationCurveScaler : public Engine::Scene::Component {
public:
    Engine::Animation::AnimationCurve Curve;

    void Apply();

protected:
    void OnEnable() override;
};

}  // namespace Core::UI
