#include "Core/Common/Base/RangeLong.h"

#include <cstdint>

#include "Core/Common/Base/Rounding.h"

namespace Core::Common {
namespace {

// Two's-complement arithmetic without signed overflow.
std::int64_t WrappingSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace

float RangeLong::Ratio(std::int64_t value) const {
    if (value <= _from) return 0.f;
    if (value >= _to) return 1.f;
    // From < value < To: both differences are exact as unsigned 64-bit numbers.
    const auto offset =
        static_cast<double>(static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(_from));
    const auto length =
        static_cast<double>(static_cast<std::uint64_t>(_to) - static_cast<std::uint64_t>(_from));
    return static_cast<float>(offset / length);
}

std::int64_t RangeLong::Lerp(float ratio) const {
    if (ratio <= 0.f) return _from;
    const double from = static_cast<double>(_from);
    const double value = from + static_cast<double>(ratio) * (static_cast<double>(_to) - from);
    return SaturatingCast<std::int64_t>(RoundHalfToEven(value));
}

std::int64_t RangeLong::Random(::Engine::Random::IRandom& random) const {
    const double u = random.Value();
    const double from = static_cast<double>(_from);
    return SaturatingCast<std::int64_t>(RoundHalfToEven(from + (static_cast<double>(_to) - from) * u));
}

std::int64_t RangeLong::Center() const {
    return static_cast<std::int64_t>((static_cast<__int128>(_from) + _to) / 2);
}

std::int64_t RangeLong::Length() const {
    return WrappingSub(_to, _from);
}

RangeLong operator+(const RangeLong& range, std::int64_t offset) {
    return RangeLong(WrappingAdd(range._from, offset), WrappingAdd(range._to, offset));
}

RangeLong operator-(const RangeLong& range, std::int64_t offset) {
    return RangeLong(WrappingSub(range._from, offset), WrappingSub(range._to, offset));
}

}  // namespace Core::Common
