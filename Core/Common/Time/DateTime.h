#pragma once

#include <chrono>

#include "Core/Common/Base/TimeSpan.h"

namespace Core::Common {

// An instant in UTC, at tick resolution.
using UtcDateTime = std::chrono::sys_time<TimeSpan>;
// A calendar date and time of the device's zone, without zone information: its count is the
// wall-clock time read as if it were UTC.
using LocalDateTime = std::chrono::local_time<TimeSpan>;

}  // namespace Core::Common
