#pragma once

namespace Core::Common {

// Bounds that a configuration editor offers for a range field (the audio pitch range
// carries 0.5 to 1.5). Only tools read it; it has no effect at run time.
struct RangeLimitAttribute {
    constexpr RangeLimitAttribute(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

}  // namespace Core::Common
