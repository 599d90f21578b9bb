/*
 * Resolves periods to seconds or whole days and writes durations as short text. Special periods
 * are measured against the clock when asked, so their value changes between calls, while fixed
 * spans are their own number.
 */
#include "Core/Common/Time/PeriodExtensions.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Runtime/Time.h"

namespace Core::Common {

namespace {

// A hundred years of 365 days; the product exceeds 32 bits.
constexpr std::int64_t TotalPeriodSeconds = 36500 * TimeMachine::DAY_IN_S;

std::string WithUnit(double value, std::string_view unit) {
    std::string text = fmt::format("{:.2f}", value);
    // Only a zero fraction is cut: 2 gives "2", but 1.5 stays "1.50".
    if (text.ends_with(".00")) text.resize(text.size() - 3);
    text += unit;
    return text;
}

}  // namespace

std::int64_t PeriodExtensions::Value(Period period) {
    switch (period) {
        case Period::Undefined:
            return 0;
        case Period::Session:
            return TimeMachine::NowUnixSeconds(true) - SessionTimestamp();
        case Period::Runtime:
            return static_cast<std::int64_t>(Engine::Runtime::Time::RealtimeSinceStartup());
        case Period::Today:
            return TimeMachine::NowUnixSeconds(true) - TimeMachine::TotalUnixSeconds(TimeMachine::Today());
        case Period::Total:
            // Subtracting this from the current time lands a century before the Unix epoch.
            return TimeMachine::NowUnixSeconds(true) + TotalPeriodSeconds;
        default:
            // A new special period needs its own case, or its raw negative number is returned.
            return static_cast<std::int64_t>(period);
    }
}

std::int64_t PeriodExtensions::TotalDays(Period period) {
    // Partial days are dropped, with a minimum of one: H8 gives 1.
    return std::max<std::int64_t>(1, Value(period) / TimeMachine::DAY_IN_S);
}

std::string PeriodExtensions::Verbose(Period period) {
    return Verbose(static_cast<double>(period));
}

std::string PeriodExtensions::Verbose(double seconds) {
    // The unit is chosen before rounding, so 59.999 reads "60 sec" while 90 reads "1.50 min".
    if (seconds < 60) return WithUnit(seconds, " sec");
    seconds /= 60;
    if (seconds < 60) return WithUnit(seconds, " min");
    seconds /= 60;
    if (seconds < 24) return WithUnit(seconds, " hours");
    return WithUnit(seconds / 24, " days");
}

}  // namespace Core::Common
