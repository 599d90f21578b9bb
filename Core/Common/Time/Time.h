#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/Time/TimeFormat.h"
#include "Core/Common/Time/TimeInterval.h"

namespace Core::Common {

// Duration texts of timers and widgets. A span is a signed count of seconds; negative spans
// give negative components. The unit texts ("{0} d", "{0} h", "{0} m", "{0} s") can be
// replaced, for instance by localized ones. Thread-safe.
class Time {
public:
    static constexpr std::array<TimeInterval, 4> INTERVALS{TimeInterval::Day, TimeInterval::Hour,
                                                           TimeInterval::Minute, TimeInterval::Second};

    // See TimeFormat; `separator` is written as it stands. u and g read `seconds` as unix
    // seconds and give "" outside the years 1 to 9999; an unknown format gives "".
    static std::string Format(std::int64_t seconds, TimeFormat format, std::string_view separator);

    // The largest unit whose total is at least 1, its total rounded down ("2 d", "59 m").
    static std::string SingleFormat(std::int64_t seconds);

    // With at least one day "1 d 1 h"; else "59:59" (minutes and seconds), "01:00" (an exact
    // hour) or "01:01:01" (more than an hour).
    static std::string WidgetFormat(std::int64_t seconds);
    static std::vector<std::string> WidgetPartsFormat(std::int64_t seconds);

    // Replaces the unit text of one interval for all later calls; "{0}" stands for the number.
    static void SetLiteral(TimeInterval interval, std::string literal);
    static std::string Literal(TimeInterval interval);
    // Back to the built-in unit texts.
    static void ResetLiterals();

private:
    static std::vector<std::string> ConstructParts(std::int64_t seconds);
};

}  // namespace Core::Common
