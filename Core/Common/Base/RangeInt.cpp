#include "Core/Common/Base/RangeInt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Core/Common/Base/Rounding.h"

namespace Core::Common {

float RangeInt::Ratio(int value) const {
    if (value <= _from) return 0.f;
    if (value >= _to) return 1.f;
    const auto offset = static_cast<double>(static_cast<std::int64_t>(value) - _from);
    const auto length = static_cast<double>(static_cast<std::int64_t>(_to) - _from);
    return static_cast<float>(offset / length);
}

int RangeInt::Lerp(float ratio) const {
    if (ratio <= 0.f) return _from;
    const double value = _from + static_cast<double>(ratio) * (static_cast<double>(_to) - _from);
    return SaturatingCast<int>(RoundHalfToEven(value));
}

int RangeInt::Random(::Engine::Random::IRandom& random) const {
    constexpr int max = std::numeric_limits<int>::max();
    if (_to < max) return random.Range(_from, _to + 1);
    // To + 1 does not fit: draw one below and shift, or take the raw bits for the
    // full 32-bit range.
    if (_from > std::numeric_limits<int>::min()) return random.Range(_from - 1, _to) + 1;
    return static_cast<int>(random.NextUInt());
}

int RangeInt::Center() const {
    return static_cast<int>((static_cast<std::int64_t>(_from) + _to) / 2);
}

int RangeInt::Length() const {
    return static_cast<int>(static_cast<std::uint32_t>(_to) - static_cast<std::uint32_t>(_from));
}

bool RangeInt::Contains(float value) const {
    return static_cast<float>(_from) <= value && value <= static_cast<float>(_to);
}

bool RangeInt::IsIntersects(const Range<int>* range) const {
    const auto* other = dynamic_cast<const RangeInt*>(range);
    return other != nullptr && other->_from < _to && _from < other->_to;
}

std::shared_ptr<Range<int>> RangeInt::Intersect(const Range<int>* range) const {
    if (!IsIntersects(range)) return nullptr;
    const auto& other = static_cast<const RangeInt&>(*range);
    return std::make_shared<RangeInt>(std::max(_from, other._from), std::min(_to, other._to));
}

std::optional<RangeInt> RangeInt::Intersect(const RangeInt& range) const {
    if (!IsIntersects(&range)) return std::nullopt;
    return RangeInt(std::max(_from, range._from), std::min(_to, range._to));
}

}  // namespace Core::Common
