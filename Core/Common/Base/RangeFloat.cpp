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

bool RangeFloat::Contains(float value) const {
    return _from <= value && value <= _to;
}

bool RangeFloat::IsIntersects(const Range<float>* range) const {
    const auto* other = dynamic_cast<const RangeFloat*>(range);
    return other != nullptr && other->_from < _to && _from < other->_to;
}

std::shared_ptr<Range<float>> RangeFloat::Intersect(const Range<float>* range) const {
    if (!IsIntersects(range)) return nullptr;
    const auto& other = static_cast<const RangeFloat&>(*range);
    return std::make_shared<RangeFloat>(std::max(_from, other._from), std::min(_to, other._to));
}

std::optional<RangeFloat> RangeFloat::Intersect(const RangeFloat& range) const {
    if (!IsIntersects(&range)) return std::nullopt;
    return RangeFloat(std::max(_from, range._from), std::min(_to, range._to));
}

}  // namespace Core::Common
