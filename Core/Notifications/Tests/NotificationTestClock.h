#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "Core/Common/Time/IClockSource.h"
#include "Core/Common/Time/TimeMachine.h"

namespace NotificationTesting {

// Unix seconds of a UTC calendar time.
inline std::int64_t Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                        int second = 0) {
    using namespace std::chrono;
    const sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600 + minute * 60 + second;
}

// A settable clock whose zone moves from one offset to another at an instant (a
// daylight-saving change, or a trip across zones).
class ZoneClock final : public Core::Common::IClockSource {
public:
    ZoneClock(std::int64_t now, std::int64_t offset) : _now(now), _before(offset), _after(offset) {}

    Core::Common::UtcDateTime UtcNow() const override {
        return Core::Common::UtcDateTime(std::chrono::seconds(_now));
    }
    std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant) const override {
        return std::chrono::seconds(instant.time_since_epoch().count() < _change ? _before : _after);
    }

    void SetNow(std::int64_t now) { _now = now; }
    void Advance(std::int64_t seconds) { _now += seconds; }
    void SetOffset(std::int64_t offset) { _before = _after = offset; }
    // From `at` (unix seconds) on, the zone is `offset` from UTC.
    void ChangeAt(std::int64_t at, std::int64_t offset) {
        _change = at;
        _after = offset;
    }

private:
    std::int64_t _now;
    std::int64_t _before;
    std::int64_t _after;
    std::int64_t _change = INT64_MAX;
};

// Installs the clock for one test.
struct ClockScope {
    explicit ClockScope(std::shared_ptr<ZoneClock> clock) {
        Core::Common::TimeMachine::SetClockSource(clock);
    }
    ~ClockScope() {
        Core::Common::TimeMachine::SetClockSource(nullptr);
        Core::Common::TimeMachine::SetTimelapse(0);
    }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;
};

}  // namespace NotificationTesting
