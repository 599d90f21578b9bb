#pragma once

#include "Core/Common/Base/NumericRange.h"

namespace Core::Common {

// Range of 32-bit integers; Lerp and Random include both ends.
class RangeInt final : public NumericRange<int, RangeInt> {
public:
    using NumericRange::NumericRange;

    // (value - From) / Length in double precision, returned as float.
    float Ratio(int value) const override;
    // From for ratio <= 0; else From + ratio x (To - From) in double, rounded half to
    // even. No upper clamp: a ratio above 1 goes beyond To (saturating at the int limits).
    int Lerp(float ratio) const override;
    // Uniform from From to To, both included. A reversed range gives From.
    int Random(::Engine::Random::IRandom& random) const override;
    using Range<int>::Random;
    // (From + To) / 2, truncated toward zero.
    int Center() const override;
    // To - From (wrapping as 32-bit arithmetic does).
    int Length() const override;
};

}  // namespace Core::Common
