#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/Notification.h"

namespace Core::Notifications {

// Fits candidate notifications into the player's day: 08:00 to 22:00 local, at most five a
// day and three of one kind, no two at one second, silent in the first and last hour.
// Every day is read in its own local offset, so a daylight-saving change between today and
// a planned day moves nothing off its hours.
class NotificationPlanner {
public:
    static constexpr int MAX_COUNT_PER_DAY = 5;
    static constexpr int MAX_COUNT_BY_TYPE_PER_DAY = 3;
    static constexpr std::int64_t SAFE_SCHEDULE_INTERVAL = 120;
    static constexpr std::int64_t ALLOWED_FROM = 28800;
    static constexpr std::int64_t ALLOWED_TO = 79200;
    static constexpr std::int64_t QUIET_MORNING_TO = 32400;
    static constexpr std::int64_t QUIET_EVENING_FROM = 75600;

    // How many of a kind were shown today (local); the empty id counts every kind.
    using ShownToday = std::function<int(const std::string& id)>;

    // The accepted candidates sorted by launch, each with Timestamp, Interval and Sound set;
    // `now` is unix seconds with the time-lapse.
    static std::vector<Core::Interface::Notifications::Notification> Build(
        std::vector<Core::Interface::Notifications::Notification> candidates, std::int64_t now,
        const ShownToday& shownToday);

    // Unix seconds to the local wall clock and back, in the offset that applies there.
    static std::int64_t ToLocal(std::int64_t unixSeconds);
    static std::int64_t ToUnix(std::int64_t localSeconds);
    // The local day number of unix seconds.
    static std::int64_t LocalDay(std::int64_t unixSeconds);
};

}  // namespace Core::Notifications
