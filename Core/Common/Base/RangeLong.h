#pragma once

#include <cstdint>

#include "Core/Common/Base/NumericRange.h"

namespace Core::Common {

// Range of 64-bit integers (the notification scheduler's windows of unix seconds).
class RangeLong final : public NumericRange<std::int64_t, RangeLong> {
public:
    using NumericRange::NumericRange;

    float Ratio(std::int64_t value) const override;
    // As RangeInt, on 64-bit values.
    std::int64_t Lerp(float ratio) const override;
    // From + (To - From) x u with u a float draw in [0, 1], in double, rounded half to even.
    std::int64_t Random(::Engine::Random::IRandom& random) const override;
    using Range<std::int64_t>::Random;
    std::int64_t Center() const override;
    std::int64_t Length() const override;

    // A new range with both ends shifted; the operand does not change.
    friend RangeLong operator+(const RangeLong& range, std::int64_t offset);
    friend RangeLong operator-(const RangeLong& range, std::int64_t offset);
};

}  // namespace Core::Common
