#include "Engine/Random/IRandom.h"

#include <algorithm>

namespace Engine::Random {

int IRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // Draws whose low half falls under 2^32 mod span would make some results more
        // likely than others; draw again for those.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float IRandom::Value() {
    // Correctly rounded double division, then one rounding to float: the same on every
    // IEEE machine.
    return static_cast<float>(static_cast<double>(NextUInt() >> 8) / 16777215.0);
}

float IRandom::Range(float min, float max) {
    const float t = Value();
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    if (t >= 1.f) return max;
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    return std::clamp(value, lo, hi);
}

double IRandom::NextDouble() {
    const std::uint64_t high = NextUInt();
    const std::uint64_t low = NextUInt();
    return static_cast<double>(((high << 32) | low) >> 11) * 0x1.0p-53;
}

void IRandom::NextBytes(std::span<std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint32_t bits = NextUInt();
        for (int k = 0; k < 4 && i < bytes.size(); ++k, ++i) {
            bytes[i] = static_cast<std::uint8_t>(bits & 0xFFu);
            bits >>= 8;
        }
    }
}

}  // namespace Engine::Random
