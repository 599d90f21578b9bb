#include "Core/Common/Base/RangeInt.h"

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

}  // namespace Core::Common
