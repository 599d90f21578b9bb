#include "Core/Quorrel/Distribution.h"

#include <limits>

namespace Core::Quorrel {

std::int64_t Distribution::TTL() const {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if (IsPermanent()) return max;
    // A server value far outside any calendar must not wrap around into an expiry in the past
    // (or far future) by signed overflow.
    if (_till > (max - RetentionMs) / 1000) return max;
    if (_till < min / 1000) return min + RetentionMs;
    return _till * 1000 + RetentionMs;
}

}  // namespace Core::Quorrel
