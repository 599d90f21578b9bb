/*
 * Turns the screen's proportions into a value from 0 to 1 and, when it changes, blends the driven
 * position and scale between their two poses. Update does this each frame through Apply, which
 * compares the value with the one last applied. ForceUpdate clears that cached value first, so
 * changed poses, curves or orientation take effect on an unchanged screen.
 */
#include "Core/UI/Layout/AspectRatioDependent.h"

#include <cmath>

#include "Core/UI/Base/FloatCompare.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

using Engine::Scene::Mathf;
using Engine::Scene::Vec3;

Vec3 AspectRatioDependent::DrivenVector3::Lerp(float aspect) const {
    // The curve's result is clamped, so a curve that overshoots still stays between the two poses.
    const float t = Mathf::Clamp01(_curve.Evaluate(aspect));
    return _valueA + (_valueB - _valueA) * t;
}

float AspectRatioDependent::GetMinRatio() const {
    return _orientation == ScreenOrientation::Portrait ? MIN_RATIO_PORTRAIT : MIN_RATIO;
}

float AspectRatioDependent::GetMaxRatio() const {
    return _orientation == ScreenOrientation::Portrait ? MAX_RATIO_PORTRAIT : MAX_RATIO;
}

float AspectRatioDependent::GetAspectRatio() const {
    const float ratio = static_cast<float>(Engine::Render::Screen::Width()) /
                        static_cast<float>(Engine::Render::Screen::Height());
    // Portrait at 1080 by 1920: the ratio is 0.5625, and (0.5625 - 0.4286) / (0.75 - 0.4286) gives
    // about 0.417.
    const float a = (ratio - GetMinRatio()) / (GetMaxRatio() - GetMinRatio());
    // A screen of zero by zero makes the ratio NaN, which counts as the narrow end.
    return std::isnan(a) ? 0.f : Mathf::Clamp01(a);
}

bool AspectRatioDependent::IsEquals(float a, float b) {
    return FloatCompare::IsEquals(a, b);
}

void AspectRatioDependent::UpdatePosition(float aspect) {
    if (!_drivenPosition.IsDriven()) return;
    GetTransform()->SetLocalPosition(_drivenPosition.Lerp(aspect));
    // Raised after the transform is set, so listeners already see the new position.
    _drivenPosition.DoChanged();
}

void AspectRatioDependent::UpdateScale(float aspect) {
    if (!_drivenScale.IsDriven()) return;
    GetTransform()->SetLocalScale(_drivenScale.Lerp(aspect));
    _drivenScale.DoChanged();
}

void AspectRatioDependent::ForceUpdate() {
    _cachedAspect.reset();
    Apply();
}

void AspectRatioDependent::Update() {
    Apply();
}

void AspectRatioDependent::Apply() {
    const float aspect = GetAspectRatio();
    if (_cachedAspect && IsEquals(aspect, *_cachedAspect)) return;
    _cachedAspect = aspect;
    UpdatePosition(aspect);
    UpdateScale(aspect);
}

}  // namespace Core::UI
