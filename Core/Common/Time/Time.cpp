/*
 * Turns a number of seconds into display text, either as a duration or as a Unix timestamp.
 * Durations are split into days, hours, minutes and seconds, which are then printed as padded
 * digits or put into replaceable unit texts. Timestamps become calendar dates, in UTC or shifted
 * by the zone offset from TimeMachine. The unit texts are the only shared state: they sit behind a
 * mutex, and formatting works on a copy, so a replacement affects later calls.
 */
#include "Core/Common/Time/Time.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Time/TimeMachine.h"

namespace Core::Common {

namespace {

// Inclusive limits of the timestamp forms, which keep the printed year within 1 to 9999.
constexpr std::int64_t MinDateSeconds = -62135596800;  // 0001-01-01 00:00:00
constexpr std::int64_t MaxDateSeconds = 253402300799;  // 9999-12-31 23:59:59

// The interval's numeric value is the index into this array, so the entries must stay in the order
// day, hour, minute, second.
const std::array<std::string, 4> DefaultLiterals{"{0} d", "{0} h", "{0} m", "{0} s"};

struct Literals {
    std::mutex mutex;
    std::array<std::string, 4> texts = DefaultLiterals;
};

// Built on the first call, which the language makes thread-safe, and shared from then on.
Literals& SharedLiterals() {
    static Literals literals;
    return literals;
}

// The components of a span as the platform's duration type gives them: each truncated
// toward zero and carrying the span's sign.
struct Components {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Days are unbounded and the other parts wrap: 90061 gives 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1
// minute and 1 second. For -70 the parts are 0, 0, -1 and -10.
Components Split(std::int64_t seconds) {
    return {seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
}

std::int64_t Component(const Components& parts, TimeInterval interval) {
    switch (interval) {
        case TimeInterval::Day:
            return parts.days;
        case TimeInterval::Hour:
            return parts.hours;
        case TimeInterval::Minute:
            return parts.minutes;
        case TimeInterval::Second:
            return parts.seconds;
    }
    return 0;
}

std::uint64_t Magnitude(std::int64_t value) {
    // Subtracting as unsigned also covers the smallest 64-bit value, whose positive counterpart
    // does not fit the signed type.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// At least two digits, the sign in front ("-05").
std::string D2(std::int64_t value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", Magnitude(value));
}

// The literal with every "{0}" replaced by the number; other text stays as it is.
std::string Apply(TimeInterval interval, std::int64_t value) {
    // Literal locks the mutex and returns a copy, so the replacement below runs without the lock
    // and cannot be disturbed by SetLiteral.
    const std::string literal = Time::Literal(interval);
    const std::string number = std::to_string(value);
    std::string text;
    std::size_t from = 0;
    // The search continues in the literal, never in the output. With "{0}{1} min {0}" and 1, the
    // passes add "1", then "{1} min " and "1".
    for (std::size_t at = literal.find("{0}"); at != std::string::npos; at = literal.find("{0}", from)) {
        text.append(literal, from, at - from);
        text += number;
        // Skips the three characters of "{0}".
        from = at + 3;
    }
    // Adds the tail after the last mark, or the whole literal if it has none. When the mark ends
    // the literal, the start equals the length and nothing is added.
    text.append(literal, from);
    return text;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string ShortFormat(std::int64_t seconds, std::string_view separator) {
    // Zero and negative spans have no unit of at least 1, so the loop below would leave the text
    // empty.
    if (seconds < 1) return Apply(TimeInterval::Second, 0);
    const Components parts = Split(seconds);
    std::vector<std::string> texts;
    bool found = false;
    for (TimeInterval interval : Time::INTERVALS) {
        const std::int64_t value = Component(parts, interval);
        if (value >= 1) texts.push_back(Apply(interval, value));
        // Tested before the flag is updated, so exactly one unit after the first non-zero one is
        // looked at, even if it is zero. For 86700 the day is added, the zero hour ends the loop,
        // and the 5 minutes are dropped, giving "1 d".
        if (found) break;  // the unit after the first non-zero one is the last
        found = value >= 1;
    }
    return Join(texts, separator);
}

struct DateParts {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> time;
};

template <class Clock>
DateParts PartsOf(std::chrono::time_point<Clock, std::chrono::seconds> point) {
    // Rounds down rather than toward zero, so the time of day is never negative: -1 falls on
    // 1969-12-31 at 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(point);
    return {std::chrono::year_month_day(std::chrono::time_point<Clock, std::chrono::days>(day)),
            std::chrono::hh_mm_ss<std::chrono::seconds>(point - day)};
}

// Universal sortable: the instant in UTC, "2024-05-01 12:30:00Z".
std::string UniversalSortable(std::int64_t unixSeconds) {
    const auto parts = PartsOf(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", static_cast<int>(parts.date.year()),
                       static_cast<unsigned>(parts.date.month()), static_cast<unsigned>(parts.date.day()),
                       parts.time.hours().count(), parts.time.minutes().count(),
                       parts.time.seconds().count());
}

// General short date and time of the invariant culture, in local time: "05/01/2024 14:30".
std::string GeneralShort(std::int64_t unixSeconds) {
    const std::chrono::sys_seconds instant{std::chrono::seconds(unixSeconds)};
    // The offset is asked for this instant, not for now, and the sum is relabelled as local time.
    // 12:30 UTC with an offset of 2 h becomes 14:30.
    const std::chrono::local_seconds local{instant.time_since_epoch() + TimeMachine::UtcOffset(instant)};
    const auto parts = PartsOf(local);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", static_cast<unsigned>(parts.date.month()),
                       static_cast<unsigned>(parts.date.day()), static_cast<int>(parts.date.year()),
                       parts.time.hours().count(), parts.time.minutes().count());
}

}  // namespace

std::string Time::Format(std::int64_t seconds, TimeFormat format, std::string_view separator) {
    const Components parts = Split(seconds);
    switch (format) {
        case TimeFormat::dd_hh_mm_ss:
            // A custom duration pattern: no sign, magnitudes only.
            return fmt::format("{:02}{}{:02}{}{:02}{}{:02}", Magnitude(parts.days), separator,
                               Magnitude(parts.hours), separator, Magnitude(parts.minutes), separator,
                               Magnitude(parts.seconds));
        case TimeFormat::d_h_m_s_short:
            return ShortFormat(seconds, separator);
        case TimeFormat::u:
            // Checked before any calendar conversion; a stamp beyond the limits gives empty text.
            if (seconds < MinDateSeconds || seconds > MaxDateSeconds) return {};
            return UniversalSortable(seconds);
        case TimeFormat::g:
            if (seconds < MinDateSeconds || seconds > MaxDateSeconds) return {};
            return GeneralShort(seconds);
        case TimeFormat::interval:
            return fmt::format("{}d {:02}:{:02}:{:02}", Magnitude(parts.days), Magnitude(parts.hours),
                               Magnitude(parts.minutes), Magnitude(parts.seconds));
        case TimeFormat::timer_mm_ss:
            // Minutes are the whole span and do not wrap at 60: 3907 gives 65 and a padded 07.
            return fmt::format("{}{}{}", seconds / 60, separator, D2(parts.seconds));
    }
    // Reached when the format is none of the enumerators above, such as a number cast to the type.
    return {};
}

std::string Time::SingleFormat(std::int64_t seconds) {
    // The largest unit is tried first and the remainder is dropped, so 7199 gives 1 hour. Negative
    // values pass all three tests and end up as seconds.
    if (seconds >= 86400) return Apply(TimeInterval::Day, seconds / 86400);
    if (seconds >= 3600) return Apply(TimeInterval::Hour, seconds / 3600);
    if (seconds >= 60) return Apply(TimeInterval::Minute, seconds / 60);
    return Apply(TimeInterval::Second, seconds);
}

std::vector<std::string> Time::ConstructParts(std::int64_t seconds) {
    const Components parts = Split(seconds);
    std::vector<std::string> texts;
    if (parts.days >= 1) {
        texts.push_back(Apply(TimeInterval::Day, parts.days));
        // The hour is added even when it is zero, so this form has two parts at all times.
        texts.push_back(Apply(TimeInterval::Hour, parts.hours));
        return texts;
    }
    // Strictly greater, so exactly 3600 skips the three-part form and continues below as "01" and
    // "00".
    if (seconds > 3600) {
        texts.push_back(D2(parts.hours));
        texts.push_back(D2(parts.minutes));
        texts.push_back(D2(parts.seconds));
        return texts;
    }
    // An exact hour reads as hours and minutes, less as minutes and seconds.
    if (parts.hours != 0) texts.push_back(D2(parts.hours));
    texts.push_back(D2(parts.minutes));
    // Seconds fill the second place only when no hour was added: 61 gives "01" and "01".
    if (texts.size() < 2) texts.push_back(D2(parts.seconds));
    return texts;
}

std::string Time::WidgetFormat(std::int64_t seconds) {
    // Uses the same day test as ConstructParts, so unit texts are joined by a space and clock
    // digits by a colon. The two conditions have to change together.
    return Join(ConstructParts(seconds), Split(seconds).days >= 1 ? " " : ":");
}

std::vector<std::string> Time::WidgetPartsFormat(std::int64_t seconds) {
    return ConstructParts(seconds);
}

void Time::SetLiteral(TimeInterval interval, std::string literal) {
    Literals& literals = SharedLiterals();
    std::lock_guard lock(literals.mutex);
    // The bounds-checked access throws std::out_of_range for an interval outside the four entries
    // instead of writing past the array.
    literals.texts.at(static_cast<std::size_t>(interval)) = std::move(literal);
}

std::string Time::Literal(TimeInterval interval) {
    Literals& literals = SharedLiterals();
    std::lock_guard lock(literals.mutex);
    return literals.texts.at(static_cast<std::size_t>(interval));
}

void Time::ResetLiterals() {
    Literals& literals = SharedLiterals();
    std::lock_guard lock(literals.mutex);
    // All four texts are restored under one lock, so a reader gets each literal whole.
    literals.texts = DefaultLiterals;
}

}  // namespace Core::Common
