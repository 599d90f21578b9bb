#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "Core/Common/Base/RangeFloat.h"
#include "Core/Interface/Audio/FadeType.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Core::Interface::Audio {

// A volume fade: from the range's start to its end level over the duration, along a smooth
// step or a custom curve.
class FadeSettings {
public:
    FadeSettings() = default;

    static FadeSettings Create(float from, float to, float duration) {
        return FadeSettings(Core::Common::RangeFloat(from, to), duration, FadeType::SmoothStep, std::nullopt);
    }
    static FadeSettings Create(float from, float to, float duration,
                               Engine::Animation::AnimationCurve curve) {
        return FadeSettings(Core::Common::RangeFloat(from, to), duration, FadeType::CustomCurve,
                            std::move(curve));
    }

    const Core::Common::RangeFloat& Range() const { return _range; }
    float Duration() const { return _duration; }
    FadeType Type() const { return _type; }
    // The curve of a CustomCurve fade; none for a smooth step.
    const std::optional<Engine::Animation::AnimationCurve>& Curve() const { return _curve; }

    // A known fade type and a duration above the smallest positive float: a zero duration
    // means no fade.
    bool HasFade() const {
        return (_type == FadeType::SmoothStep || _type == FadeType::CustomCurve) &&
               _duration > std::numeric_limits<float>::denorm_min();
    }

    template <class V>
    void Describe(V& v) {
        v("_range", _range);
        v("_duration", _duration);
        v("_type", _type);
    }

private:
    FadeSettings(const Core::Common::RangeFloat& range, float duration, FadeType type,
                 std::optional<Engine::Animation::AnimationCurve> curve)
        : _range(range), _duration(duration), _type(type), _curve(std::move(curve)) {}

    Core::Common::RangeFloat _range;
    float _duration = 0.f;
    FadeType _type = FadeType::SmoothStep;
    std::optional<Engine::Animation::AnimationCurve> _curve;
};

}  // namespace Core::Interface::Audio
