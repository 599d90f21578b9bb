#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Core/Common/Time/DateTime.h"
#include "Core/Common/Time/IClockSource.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::Common {

// The game clock: real time plus the time-lapse offset, which moves every feature's "now" at
// once. Two second scales, never to be mixed:
// - unix seconds: seconds from UNIX_EPOCH to the instant, in UTC (NowUnixSeconds,
//   TotalUnixSeconds), for stored timestamps, cooldowns and deadlines;
// - wall-clock seconds: the local calendar date and time read as if it were UTC, that is unix
//   seconds plus the device's UTC offset (NowSeconds, TotalSeconds, DayCounter,
//   ClosestMidnightSeconds), for local-day logic.
// Each `timelapse` argument adds Timelapse() when true. Thread-safe; the time-lapse is written
// on the main thread.
class TimeMachine {
public:
    static constexpr UtcDateTime UNIX_EPOCH{};  // 1970-01-01 00:00:00 UTC
    static constexpr std::int64_t SECOND_IN_MS = 1000;
    static constexpr std::int64_t DAY_IN_MS = 86400000;
    static constexpr std::int64_t MINUTE_IN_S = 60;
    static constexpr std::int64_t HOUR_IN_S = 3600;
    static constexpr std::int64_t DAY_IN_S = 86400;
    static constexpr std::int64_t WEEK_IN_DAYS = 7;
    // The time-lapse is kept within this many seconds either way (1000 years), so that every
    // sum and product of the clock stays in range whatever a stored profile holds.
    static constexpr std::int64_t MaxTimelapse = 365000 * DAY_IN_S;

    // Seconds added to real time; 0 at process start. The profile copies its stored value in
    // here when it loads (without an event). Values beyond MaxTimelapse are clamped to it.
    static std::int64_t Timelapse();
    static void SetTimelapse(std::int64_t seconds);

    // The run-time writer of the time-lapse (time cheats): sets Timelapse, hands the same value
    // to `store` (the profile manager's Timelapse) when given, then dispatches a SignalEvent
    // "TimeSignalEvent.TIMELAPSE" on which clock-dependent features recompute.
    static void ChangeTimelapse(std::int64_t seconds, Core::Events::EventDispatcher& dispatcher,
                                const std::function<void(std::int64_t)>& store = {});

    static std::int64_t NowUnixSeconds(bool timelapse);
    static std::int64_t NowUnixMilliseconds(bool timelapse);
    static std::int64_t NowSeconds(bool timelapse);
    static std::int64_t NowMilliseconds(bool timelapse);
    // The local date and time now.
    static LocalDateTime Now(bool timelapse);
    // The date (time of day zero) of Now(true).
    static LocalDateTime Today();
    // The local day number, NowMilliseconds(true) / DAY_IN_MS: it goes up at local midnight of
    // the time-lapsed clock.
    static std::int64_t DayCounter();

    // The instant minus UNIX_EPOCH, truncated to whole units; a local date is converted to
    // UTC with the device's zone first.
    static std::int64_t TotalUnixSeconds(UtcDateTime date);
    static std::int64_t TotalUnixSeconds(LocalDateTime date);
    static std::int64_t TotalUnixMilliseconds(UtcDateTime date);
    static std::int64_t TotalUnixMilliseconds(LocalDateTime date);
    // The date minus UNIX_EPOCH without any zone conversion (wall-clock scale for a local date).
    static std::int64_t TotalSeconds(UtcDateTime date);
    static std::int64_t TotalSeconds(LocalDateTime date);
    static std::int64_t TotalMilliseconds(UtcDateTime date);
    static std::int64_t TotalMilliseconds(LocalDateTime date);

    // UNIX_EPOCH plus the seconds, as a UTC date-time, kept within the years 1 to 9999.
    static UtcDateTime SecondsToDateTime(std::int64_t seconds);

    // The start of the day after the calendar date of `localNow` (no zone conversion);
    // without a date, of Now(true).
    static LocalDateTime ClosestMidnight(std::optional<LocalDateTime> localNow = std::nullopt);
    // Wall-clock seconds of the start of the day after the local date of Now(true).
    static std::int64_t ClosestMidnightSeconds();
    // For an instant in unix seconds: wall-clock seconds of the start of the local day after
    // it (no time-lapse). Compared with ClosestMidnightSeconds() it tells whether a local
    // midnight has passed since a stored timestamp.
    static std::int64_t ClosestMidnightSeconds(std::int64_t unixSeconds);

    // Zone conversions of the device (through the clock source).
    static LocalDateTime ToLocal(UtcDateTime instant);
    static UtcDateTime ToUtc(LocalDateTime local);
    static std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant);

    // Where real time and the zone come from; null restores the system's clock and zone.
    static void SetClockSource(std::shared_ptr<IClockSource> source);
    static std::shared_ptr<IClockSource> ClockSource();
};

}  // namespace Core::Common
