#pragma once

#include <optional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Core::UI {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Moves and scales an object between a pose for the narrow end and one for the wide end of
// the orientation's aspect range, each frame the screen's proportions change.
class AspectRatioDependent : public Engine::Scene::Component {
public:
    static constexpr float MIN_RATIO = 4.f / 3.f;
    static constexpr float MAX_RATIO = 7.f / 3.f;
    static constexpr float MIN_RATIO_PORTRAIT = 3.f / 7.f;
    static constexpr float MAX_RATIO_PORTRAIT = 0.75f;

    class DrivenVector3 {
    public:
        bool IsDriven() const { return _driven; }
        void SetDriven(bool driven) { _driven = driven; }
        void SetValues(Engine::Scene::Vec3 narrow, Engine::Scene::Vec3 wide) {
            _valueA = narrow;
            _valueB = wide;
        }
        void SetCurve(Engine::Animation::AnimationCurve curve) { _curve = std::move(curve); }
        Engine::Scene::Vec3 Lerp(float aspect) const;
        void DoChanged() const { Changed.Invoke(); }
        Engine::Runtime::Signal<> Changed;

    private:
        bool _driven = false;
        Engine::Scene::Vec3 _valueA{};
        Engine::Scene::Vec3 _valueB{};
        Engine::Animation::AnimationCurve _curve =
            Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    };

    ScreenOrientation Orientation() const { return _orientation; }
    void SetOrientation(ScreenOrientation orientation) { _orientation = orientation; }
    DrivenVector3& DrivenPosition() { return _drivenPosition; }
    DrivenVector3& DrivenScale() { return _drivenScale; }

    // The screen's width over height placed in the orientation's range: 0 at its narrow end,
    // 1 at its wide end and beyond.
    float GetAspectRatio() const;
    float GetMinRatio() const;
    float GetMaxRatio() const;
    static bool IsEquals(float a, float b);
    void UpdatePosition(float aspect);
    void UpdateScale(float aspect);
    // Forgets the applied aspect and applies the current one.
    void ForceUpdate();

protected:
    void Update() override;

private:
    void Apply();

    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    DrivenVector3 _drivenPosition;
    DrivenVector3 _drivenScale;
    std::optional<float> _cachedAspect;
};

}  // namespace Core::UI
