/*
 * On enable and on each update, feeds the screen's short-to-long side ratio through the curve and
 * applies the result as the scaler's weight.
 */
#include "Core/UI/Layout/CanvasScalerCurve.h"

#include <algorithm>

#include "Engine/Render/Screen.h"

namespace Core::UI {

float CanvasScalerCurve::WeightFor(Engine::Scene::Vec2 screen) const {
    const float longSide = std::max(screen.x, screen.y);
    if (!(longSide > 0.f)) return 0.f;
    // Turning the screen changes nothing: 1080 by 1920 and 1920 by 1080 both read the curve at
    // 0.5625.
    return Engine::Scene::Mathf::Clamp01(_animationCurve.Evaluate(std::min(screen.x, screen.y) / longSide));
}

void CanvasScalerCurve::Refresh() {
    const Engine::Scene::Vec2 screen{static_cast<float>(Engine::Render::Screen::Width()),
                                     static_cast<float>(Engine::Render::Screen::Height())};
    SetMatchWidthOrHeight(WeightFor(screen));
    Apply();
}

void CanvasScalerCurve::OnEnable() {
    Refresh();
}

void CanvasScalerCurve::Update() {
    Refresh();
}

}  // namespace Core::UI
