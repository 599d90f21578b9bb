#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Core::Items {

// Sums of stored amounts: a result outside the 32-bit range is refused, never wrapped.
inline bool TryAdd32(std::int64_t a, std::int64_t b, std::int32_t& result) {
    const std::int64_t sum = a + b;  // both operands are 32-bit values or their negations
    if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
        return false;
    result = static_cast<std::int32_t>(sum);
    return true;
}

inline bool TryAdd64(std::int64_t a, std::int64_t b, std::int64_t& result) {
    return !__builtin_add_overflow(a, b, &result);
}

// Item counts are 32-bit wherever they are kept or shown; a wider intermediate is brought
// back into that range, never cast.
inline std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Spans of seconds between stored instants and now: the end of the 64-bit range stands for
// "beyond it" instead of wrapping.
inline std::int64_t SaturatedAdd64(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

inline std::int64_t SaturatedSub64(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (!__builtin_sub_overflow(a, b, &result)) return result;
    return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

inline std::int64_t SaturatedMul64(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (!__builtin_mul_overflow(a, b, &result)) return result;
    return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
}

}  // namespace Core::Items
