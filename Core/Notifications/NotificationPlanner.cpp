/*
 * Decides which candidates are launched and at what second. Build takes them in priority order,
 * moves each to the earliest allowed moment on its local day or the next, and drops those that
 * clash or exceed a daily limit. Accepted ones use up places for those that follow, so the initial
 * order decides who wins. Times stay in unix seconds and are turned into local time only to find
 * days and hours; no state is kept between calls.
 */
#include "Core/Notifications/NotificationPlanner.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "Core/Common/Base/RangeLong.h"
#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Log/Log.h"

namespace Core::Notifications {

using Core::Common::RangeLong;
using Core::Common::TimeMachine;
using Core::Interface::Notifications::Notification;

namespace {

constexpr std::int64_t Day = TimeMachine::DAY_IN_S;
// Years 1 to 9999: outside them the zone has no answer and dates do not format.
constexpr std::int64_t MinSeconds = -62135596800;
constexpr std::int64_t MaxSeconds = 253402300799;

std::int64_t Clamp(std::int64_t seconds) {
    return std::clamp(seconds, MinSeconds, MaxSeconds);
}

std::int64_t Offset(std::int64_t unixSeconds) {
    return TimeMachine::UtcOffset(std::chrono::sys_seconds(std::chrono::seconds(Clamp(unixSeconds)))).count();
}

// Integer division in C++ rounds toward zero, which would put times just before 1970 in the wrong
// day: FloorDiv(-1, Day) is -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string Date(std::int64_t unixSeconds) {
    return Core::Common::Time::Format(unixSeconds, Core::Common::TimeFormat::u, ":");
}

// The allowed hours of a local day, as unix seconds.
RangeLong Window(std::int64_t localDay) {
    // Each edge is converted on its own, since the offset can change between them.
    return RangeLong(NotificationPlanner::ToUnix(localDay * Day + NotificationPlanner::ALLOWED_FROM),
                     NotificationPlanner::ToUnix(localDay * Day + NotificationPlanner::ALLOWED_TO));
}

std::int64_t SecondOfDay(std::int64_t launch) {
    const std::int64_t local = NotificationPlanner::ToLocal(launch);
    // Stays within 0 to Day - 1 for negative times too: a local time of -1 gives Day - 1.
    return local - FloorDiv(local, Day) * Day;
}

bool Allowed(std::int64_t launch) {
    const std::int64_t second = SecondOfDay(launch);
    return second >= NotificationPlanner::ALLOWED_FROM && second <= NotificationPlanner::ALLOWED_TO;
}

// True in the bands at either end of the allowed hours, where Build turns the sound off.
bool Quiet(std::int64_t launch) {
    const std::int64_t second = SecondOfDay(launch);
    return (second >= NotificationPlanner::ALLOWED_FROM && second <= NotificationPlanner::QUIET_MORNING_TO) ||
           (second >= NotificationPlanner::QUIET_EVENING_FROM && second <= NotificationPlanner::ALLOWED_TO);
}

// The day is relative to today: 0 is today, 1 tomorrow.
void LogLimit(const std::string& id, const char* limit, int value, std::int64_t day) {
    Engine::Log::Info(fmt::format("[Notification] skip for ID={0}: exceeded limit {1}={2}, day = {3}", id,
                                  limit, value, day));
}

}  // namespace

std::int64_t NotificationPlanner::ToLocal(std::int64_t unixSeconds) {
    const std::int64_t clamped = Clamp(unixSeconds);
    return clamped + Offset(clamped);
}

std::int64_t NotificationPlanner::ToUnix(std::int64_t localSeconds) {
    const std::int64_t clamped = Clamp(localSeconds);
    // The offset that applies is the one at the resulting instant; a second look settles
    // the hours beside a change of offset.
    const std::int64_t first = Offset(clamped);
    // Suppose the offset goes from 3600 to 7200 at unix 10000. For local 12000 the first look
    // gives 7200, the second, at 4800, gives 3600, and the result is 8400, which is 12000 in local
    // time.
    const std::int64_t second = Offset(clamped - first);
    return clamped - second;
}

std::int64_t NotificationPlanner::LocalDay(std::int64_t unixSeconds) {
    // With an offset of 7200, unix -1 is 7199 locally and belongs to day 0.
    return FloorDiv(ToLocal(unixSeconds), Day);
}

std::vector<Notification> NotificationPlanner::Build(std::vector<Notification> candidates, std::int64_t now,
                                                     const ShownToday& shownToday) {
    // The lower Priority value goes first and takes places first; equal ones keep the order in
    // which they came.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Notification& a, const Notification& b) { return a.Priority < b.Priority; });
    const std::int64_t today = LocalDay(now);
    // Without a callback, nothing counts as shown.
    const int shownAll = shownToday ? shownToday("") : 0;
    std::vector<Notification> accepted;
    for (auto& candidate : candidates) {
        const std::int64_t from = Clamp(candidate.Schedule.From());
        candidate.Schedule.SetFrom(from);
        candidate.Schedule.SetTo(Clamp(candidate.Schedule.To()));
        // A start equal to now becomes now + SAFE_SCHEDULE_INTERVAL, while one exactly at that
        // limit is left alone.
        if (from < now + SAFE_SCHEDULE_INTERVAL) {
            candidate.Schedule.SetFrom(from + SAFE_SCHEDULE_INTERVAL);
            Engine::Log::Info(fmt::format("[Notification] Shift {} schedule.from from {} to {}", candidate.ID,
                                          Date(from), Date(candidate.Schedule.From())));
        }
        const std::int64_t day = LocalDay(candidate.Schedule.From());
        const auto fit = [&candidate](std::int64_t localDay) {
            auto range = candidate.Schedule.Intersect(Window(localDay));
            // A zone change inside the day can leave a window's edge outside its own hours.
            if (range && !Allowed(range->From())) range.reset();
            return range;
        };
        // A start later than ALLOWED_TO misses its own day's window and moves to the next
        // morning's opening, if the schedule lasts that long. A schedule reaching beyond the next
        // day would already overlap that day's window, so two tries are enough.
        auto range = fit(day);
        if (!range) range = fit(day + 1);
        if (!range) {
            Engine::Log::Info(
                fmt::format("[Notification] skip for ID={}: no intersection ranges", candidate.ID));
            continue;
        }
        const std::int64_t launch = range->From();
        // Compares exact seconds. Two candidates moved to the same morning opening collide, and
        // the one with the better priority stays.
        if (std::any_of(accepted.begin(), accepted.end(),
                        [launch](const Notification& n) { return n.Timestamp == launch; })) {
            Engine::Log::Info(
                fmt::format("[Notification] skip for ID={}: another notification is scheduled for this time",
                            candidate.ID));
            continue;
        }
        const std::int64_t launchDay = LocalDay(launch);
        int all = 0;
        int kind = 0;
        for (const auto& n : accepted) {
            if (LocalDay(n.Timestamp) != launchDay) continue;
            ++all;
            if (n.ID == candidate.ID) ++kind;
        }
        // What was already shown counts only against today; later days are filled by accepted
        // candidates alone.
        if (launchDay == today) {
            all += shownAll;
            kind += shownToday ? shownToday(candidate.ID) : 0;
        }
        // The candidate itself is not in the count yet, so one below the limit still lets it take
        // the last place.
        if (all >= MAX_COUNT_PER_DAY) {
            LogLimit(candidate.ID, "MAX_COUNT_PER_DAY", MAX_COUNT_PER_DAY, launchDay - today);
            continue;
        }
        if (kind >= MAX_COUNT_BY_TYPE_PER_DAY) {
            LogLimit(candidate.ID, "MAX_COUNT_BY_TYPE_PER_DAY", MAX_COUNT_BY_TYPE_PER_DAY, launchDay - today);
            continue;
        }
        candidate.Timestamp = launch;
        // Seconds to wait from now: with now at 1000 and launch at 4600 it is 3600.
        candidate.Interval = launch - now;
        candidate.Sound = !Quiet(launch);
        accepted.push_back(std::move(candidate));
    }
    // Acceptance ran by priority, so launch order is restored here; the manager uses the position
    // as the scheduling index.
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const Notification& a, const Notification& b) { return a.Timestamp < b.Timestamp; });
    return accepted;
}

}  // namespace Core::Notifications
