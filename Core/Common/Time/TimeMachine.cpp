/*
 * Combines readings of a replaceable clock source with a process-wide time-lapse to give the
 * game's UTC and local times. A reading takes the UTC instant first and then the zone offset at
 * that instant, so the two belong together. The time-lapse is added afterwards, so it shifts the
 * finished local time without choosing another offset. The source sits behind a mutex and is
 * handed out as a shared pointer, while the time-lapse is a separate atomic.
 */
#include "Core/Common/Time/TimeMachine.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Events/TimeSignalEvent.h"

namespace Core::Common {

namespace {

using std::chrono::duration_cast;
using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The range of calendar dates, years 1 to 9999, in unix seconds.
constexpr std::int64_t MinDateSeconds = -62135596800;
constexpr std::int64_t MaxDateSeconds = 253402300799;

class SystemClockSource final : public IClockSource {
public:
    UtcDateTime UtcNow() const override { return floor<TimeSpan>(std::chrono::system_clock::now()); }

    seconds UtcOffset(std::chrono::sys_seconds instant) const override {
        const time_t time = static_cast<time_t>(instant.time_since_epoch().count());
        // localtime_r fills this caller-owned tm, so concurrent calls share no buffer. tm_gmtoff
        // counts seconds east of UTC, daylight saving included; an instant that cannot be
        // converted gets offset 0.
        tm local{};
        if (localtime_r(&time, &local) == nullptr) return seconds(0);
        return seconds(local.tm_gmtoff);
    }
};

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<IClockSource> source = std::make_shared<SystemClockSource>();
};

// The function-local static is built once, on the first call, even with several threads, so static
// initializers elsewhere can already use the clock.
ClockState& Clock() {
    static ClockState state;
    return state;
}

// Relaxed order is enough, as no other data is published through this value.
std::atomic<std::int64_t> g_timelapse{0};

std::int64_t ClampDateSeconds(std::int64_t seconds) {
    return std::clamp(seconds, MinDateSeconds, MaxDateSeconds);
}

// One reading of the clock: the UTC instant and the local time at it.
struct Reading {
    UtcDateTime utc;
    LocalDateTime local;
};

Reading Read() {
    // This shared pointer keeps the source alive through both calls even if SetClockSource
    // replaces it meanwhile.
    auto source = TimeMachine::ClockSource();
    Reading reading;
    reading.utc = source->UtcNow();
    const seconds offset = source->UtcOffset(floor<seconds>(reading.utc));
    reading.local = LocalDateTime(reading.utc.time_since_epoch() + offset);
    return reading;
}

}  // namespace

std::int64_t TimeMachine::Timelapse() {
    return g_timelapse.load(std::memory_order_relaxed);
}

void TimeMachine::SetTimelapse(std::int64_t seconds) {
    g_timelapse.store(std::clamp(seconds, -MaxTimelapse, MaxTimelapse), std::memory_order_relaxed);
}

void TimeMachine::ChangeTimelapse(std::int64_t seconds, Core::Events::EventDispatcher& dispatcher,
                                  const std::function<void(std::int64_t)>& store) {
    SetTimelapse(seconds);
    // Passes on Timelapse() and not the argument, so the stored value is the clamped one. The
    // event goes last, so its handlers already read the new time.
    if (store) store(Timelapse());
    dispatcher.Dispatch(Core::Events::SignalEvent(Core::Events::TimeSignalEvent::TIMELAPSE));
}

std::int64_t TimeMachine::NowUnixSeconds(bool timelapse) {
    return TotalUnixSeconds(Read().utc) + (timelapse ? Timelapse() : 0);
}

std::int64_t TimeMachine::NowUnixMilliseconds(bool timelapse) {
    // The product stays in range: at most 31536000000 seconds, or 31536000000000 milliseconds.
    return TotalUnixMilliseconds(Read().utc) + (timelapse ? Timelapse() * SECOND_IN_MS : 0);
}

std::int64_t TimeMachine::NowSeconds(bool timelapse) {
    return TotalSeconds(Read().local) + (timelapse ? Timelapse() : 0);
}

std::int64_t TimeMachine::NowMilliseconds(bool timelapse) {
    return TotalMilliseconds(Read().local) + (timelapse ? Timelapse() * SECOND_IN_MS : 0);
}

LocalDateTime TimeMachine::Now(bool timelapse) {
    LocalDateTime now = Read().local;
    return timelapse ? now + seconds(Timelapse()) : now;
}

LocalDateTime TimeMachine::Today() {
    return floor<std::chrono::days>(Now(true));
}

std::int64_t TimeMachine::DayCounter() {
    // Local 1970-01-02 01:00 is 90000000 ms, which gives day 1.
    return NowMilliseconds(true) / DAY_IN_MS;
}

std::int64_t TimeMachine::TotalUnixSeconds(UtcDateTime date) {
    return duration_cast<seconds>(date - UNIX_EPOCH).count();
}

std::int64_t TimeMachine::TotalUnixSeconds(LocalDateTime date) {
    return TotalUnixSeconds(ToUtc(date));
}

std::int64_t TimeMachine::TotalUnixMilliseconds(UtcDateTime date) {
    return duration_cast<milliseconds>(date - UNIX_EPOCH).count();
}

std::int64_t TimeMachine::TotalUnixMilliseconds(LocalDateTime date) {
    return TotalUnixMilliseconds(ToUtc(date));
}

std::int64_t TimeMachine::TotalSeconds(UtcDateTime date) {
    return TotalUnixSeconds(date);
}

std::int64_t TimeMachine::TotalSeconds(LocalDateTime date) {
    return duration_cast<seconds>(date.time_since_epoch()).count();
}

std::int64_t TimeMachine::TotalMilliseconds(UtcDateTime date) {
    return TotalUnixMilliseconds(date);
}

std::int64_t TimeMachine::TotalMilliseconds(LocalDateTime date) {
    return duration_cast<milliseconds>(date.time_since_epoch()).count();
}

UtcDateTime TimeMachine::SecondsToDateTime(std::int64_t seconds) {
    return UNIX_EPOCH + std::chrono::seconds(ClampDateSeconds(seconds));
}

LocalDateTime TimeMachine::ClosestMidnight(std::optional<LocalDateTime> localNow) {
    const LocalDateTime now = localNow ? *localNow : Now(true);
    // The result is strictly later than the date given: exactly 00:00 yields the midnight of the
    // following day.
    return floor<std::chrono::days>(now) + std::chrono::days(1);
}

std::int64_t TimeMachine::ClosestMidnightSeconds() {
    return TotalSeconds(ClosestMidnight());
}

std::int64_t TimeMachine::ClosestMidnightSeconds(std::int64_t unixSeconds) {
    // With 82800 and an offset of 7200 the local time is 90000; its day starts at 86400, so the
    // result is 172800. Without the offset it would be 86400.
    const std::chrono::sys_seconds instant{seconds(ClampDateSeconds(unixSeconds))};
    const std::chrono::local_seconds local{instant.time_since_epoch() + UtcOffset(instant)};
    const auto midnight = floor<std::chrono::days>(local) + std::chrono::days(1);
    return duration_cast<seconds>(midnight.time_since_epoch()).count();
}

LocalDateTime TimeMachine::ToLocal(UtcDateTime instant) {
    return LocalDateTime(instant.time_since_epoch() + UtcOffset(floor<seconds>(instant)));
}

UtcDateTime TimeMachine::ToUtc(LocalDateTime local) {
    // The offset that applies is the one at the resulting instant; a second look settles the
    // hours next to a change of the zone's offset.
    const auto guess = floor<seconds>(UtcDateTime(local.time_since_epoch()));
    const seconds first = UtcOffset(guess);
    UtcDateTime utc(local.time_since_epoch() - first);
    const seconds second = UtcOffset(floor<seconds>(utc));
    // Take a zone that goes from +1 h to +2 h at 01:00 UTC: local 01:30 is first read with +2 h,
    // giving 23:30 the day before. The offset there is +1 h, so the result becomes 00:30 UTC.
    if (second != first) utc = UtcDateTime(local.time_since_epoch() - second);
    return utc;
}

std::chrono::seconds TimeMachine::UtcOffset(std::chrono::sys_seconds instant) {
    return ClockSource()->UtcOffset(instant);
}

void TimeMachine::SetClockSource(std::shared_ptr<IClockSource> source) {
    if (!source) source = std::make_shared<SystemClockSource>();
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    state.source = std::move(source);
}

// The mutex guards only the pointer; callers use their copy with the lock released.
std::shared_ptr<IClockSource> TimeMachine::ClockSource() {
    ClockState& state = Clock();
    std::lock_guard lock(state.mutex);
    return state.source;
}

}  // namespace Core::Common
