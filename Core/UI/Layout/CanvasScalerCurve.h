#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

// A canvas scaler whose width-or-height weight follows a curve over how square the screen
// is (short side over long side): 0 follows the width, 1 the height.
class CanvasScalerCurve : public Engine::UI::CanvasScaler {
public:
    static constexpr float K_LOG_BASE = 2.f;

    void SetCurve(Engine::Animation::AnimationCurve curve) { _animationCurve = std::move(curve); }
    // The weight for a screen, clamped to 0..1.
    float WeightFor(Engine::Scene::Vec2 screen) const;
    // Sets the weight for the current screen and applies the scale to the canvas.
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Animation::AnimationCurve _animationCurve;
};

}  // namespace Core::UI
