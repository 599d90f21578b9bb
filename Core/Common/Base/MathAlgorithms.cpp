/*
 * Implements stateless numeric helpers: a maximum, a 64-bit integer built from random bytes, and
 * two easing curves.
 */
#include "Core/Common/Base/MathAlgorithms.h"

#include <algorithm>
#include <array>

namespace Core::Common {

std::int64_t MathAlgorithms::Max(std::span<const std::int64_t> values) {
    if (values.empty()) return 0;
    return *std::max_element(values.begin(), values.end());
}

std::int64_t MathAlgorithms::NextInt64(::Engine::Random::IRandom& random) {
    std::array<std::uint8_t, 8> bytes{};
    random.NextBytes(bytes);
    std::uint64_t value = 0;
    // Widening before the shift keeps the high bytes: 1, 2 and six zeros give 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return static_cast<std::int64_t>(value);
}

float MathAlgorithms::SmoothStep(float min, float max, float value) {
    const float t = std::clamp((value - min) / (max - min), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

float MathAlgorithms::InOutCubic(float value) {
    if (value < 0.f) return 0.f;
    if (value > 1.f) return 1.f;
    if (value < 0.5f) return 4.f * value * value * value;
    // Both halves meet at 0.5, and 0.75 gives a = -0.5 and a result of 0.9375.
    const float a = 2.f * value - 2.f;
    return a * a * a / 2.f + 1.f;
}

}  // namespace Core::Common
