#pragma once

#include "Core/Common/Base/NumericRange.h"

namespace Core::Common {

// Range of floats; Lerp clamps its ratio to [0, 1].
class RangeFloat final : public NumericRange<float, RangeFloat> {
public:
    using NumericRange::NumericRange;

    float Ratio(float value) const override;
    float Lerp(float ratio) const override;
    // From + (To - From) x u with u a float draw in [0, 1].
    float Random(::Engine::Random::IRandom& random) const override;
    using Range<float>::Random;
    float Center() const override;
    float Length() const override;
};

}  // namespace Core::Common
