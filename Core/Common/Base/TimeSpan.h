#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Core::Common {

// A duration as a signed count of 100-nanosecond ticks, the resolution stored durations and
// dates use.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Core::Common
