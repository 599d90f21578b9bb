#pragma once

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

}  // namespace Core::Items
