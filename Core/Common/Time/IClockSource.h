#pragma once

#include <chrono>

#include "Core/Common/Time/DateTime.h"

namespace Core::Common {

// Where the game clock reads real time and the device's zone. Implementations are
// thread-safe.
class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual UtcDateTime UtcNow() const = 0;
    // The device zone's offset from UTC at that instant: local time = UTC + offset.
    virtual std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant) const = 0;
};

}  // namespace Core::Common
