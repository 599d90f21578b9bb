#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "Core/Common/Time/IClockSource.h"

namespace Core::Common {

// A clock that moves only when told, in a zone with one fixed UTC offset (tests, simulated
// devices). Thread-safe.
class ManualClockSource : public IClockSource {
public:
    explicit ManualClockSource(UtcDateTime now = {}, std::chrono::seconds utcOffset = {})
        : _ticks(now.time_since_epoch().count()), _offset(utcOffset.count()) {}

    UtcDateTime UtcNow() const override { return UtcDateTime(TimeSpan(_ticks.load())); }
    std::chrono::seconds UtcOffset(std::chrono::sys_seconds) const override {
        return std::chrono::seconds(_offset.load());
    }

    void SetNow(UtcDateTime now) { _ticks = now.time_since_epoch().count(); }
    void Advance(TimeSpan span) { _ticks += span.count(); }
    void SetUtcOffset(std::chrono::seconds offset) { _offset = offset.count(); }

private:
    std::atomic<std::int64_t> _ticks;
    std::atomic<std::int64_t> _offset;
};

}  // namespace Core::Common
