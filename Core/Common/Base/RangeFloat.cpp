#include "Core/Common/Base/RangeFloat.h"

#include <algorithm>

namespace Core::Common {

float RangeFloat::Ratio(float value) const {
    if (value <= _from) return 0.f;
    if (value >= _to) return 1.f;
    return (value - _from) / Length();
}

float RangeFloat::Lerp(float ratio) const {
    const float r = std::clamp(ratio, 0.f, 1.f);
    return _from + r * (_to - _from);
}

float RangeFloat::Random(::Engine::Random::IRandom& random) const {
    return _from + (_to - _from) * random.Value();
}

float RangeFloat::Center() const {
    return (_from + _to) * 0.5f;
}

float RangeFloat::Length() const {
    return _to - _from;
}

}  // namespace Core::Common
