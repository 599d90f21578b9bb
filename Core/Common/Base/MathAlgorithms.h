#pragma once

#include <cstdint>
#include <span>

#include "Engine/Random/IRandom.h"

namespace Core::Common {

class MathAlgorithms {
public:
    MathAlgorithms() = delete;

    // The largest value (signed comparison); 0 for none.
    static std::int64_t Max(std::span<const std::int64_t> values);
    // Eight bytes of the generator read least significant byte first: every 64-bit value,
    // negative ones included, can come out.
    static std::int64_t NextInt64(::Engine::Random::IRandom& random);
    // t = (value - min) / (max - min) clamped to [0, 1], then t^2 (3 - 2t).
    static float SmoothStep(float min, float max, float value);
    // Cubic ease in and out over [0, 1]; 0 below, 1 above.
    static float InOutCubic(float value);
};

}  // namespace Core::Common
