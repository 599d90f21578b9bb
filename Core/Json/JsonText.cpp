/*
 * Converts dates, time spans and numbers to text and back, with dates and spans held as signed
 * 64-bit counts of 100 ns ticks, dates counted from 1970-01-01 UTC. No state is kept between
 * calls, so each result depends on the arguments. The parsers build on each other: a component
 * goes through TryParseNumber and is then narrowed to float or 32-bit integer. The Try functions
 * report bad input by returning false, while the component parsers and SplitComponents turn it
 * into standard exceptions. Number text written here uses a point and no group separators, and the
 * number parser refuses commas.
 */
#include "Core/Json/JsonText.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Text/TextUtil.h"

namespace Core::Json {

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59.9999999Z: the dates of four-digit years.
constexpr std::int64_t MinDateTicks = -719'162 * TicksPerDay;
// Day 2,932,897 is 10000-01-01, so one tick less is the last tick of year 9999.
constexpr std::int64_t MaxDateTicks = 2'932'897 * TicksPerDay - 1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exactly `count` digits at text[pos].
bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
    // Checked before any character is read, so callers may pass a position at or past the end. On
    // a non-digit, value is left holding the digits read so far, so it counts only when the result
    // is true.
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Fraction digits after a point as 100 ns ticks (digits beyond the seventh are dropped).
std::size_t Fraction(std::string_view text, std::size_t pos, std::int64_t& ticks) {
    std::size_t end = pos;
    ticks = 0;
    // The first digit is worth 1,000,000 ticks and each later one a tenth of that: "25" gives
    // 2,000,000 + 500,000. After seven digits the scale is 0, so further digits add nothing but
    // still count in the returned length, which lets the caller step over them.
    std::int64_t scale = TicksPerSecond / 10;
    while (end < text.size() && IsDigit(text[end])) {
        ticks += (text[end] - '0') * scale;
        scale /= 10;
        ++end;
    }
    return end - pos;
}

}  // namespace

// Splits the ticks into a day number, which chrono turns into a calendar date, and a rest within
// that day, which gives the time.
std::string JsonText::FormatDate(std::int64_t ticks) {
    using namespace std::chrono;
    std::int64_t days = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    // Division truncates toward zero, so times before 1970 need the rest moved back into the range
    // of one day. For ticks = -1, days is 0 and rest is -1; this makes them -1 and TicksPerDay -
    // 1, which prints as 1969-12-31T23:59:59.9999999Z.
    if (rest < 0) {
        rest += TicksPerDay;
        --days;
    }
    const year_month_day date{sys_days{std::chrono::days{days}}};
    const std::int64_t seconds = rest / TicksPerSecond;
    const std::int64_t fraction = rest % TicksPerSecond;
    const int y = static_cast<int>(date.year());
    // The buffer below has fixed positions for a four-digit year without a sign, so other years
    // take this path, whose text has whole seconds only and is refused by ParseDate.
    if (y < 0 || y > 9999) {
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", y, static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()), seconds / 3600, seconds / 60 % 60,
                           seconds % 60);
    }
    char buffer[32];
    // Writes the digits from right to left, padded with zeros to the width. The value must not be
    // negative and must fit the width, since higher digits would be dropped.
    const auto put = [&](std::size_t at, std::int64_t value, int width) {
        for (int k = width - 1; k >= 0; --k, value /= 10)
            buffer[at + static_cast<std::size_t>(k)] = static_cast<char>('0' + value % 10);
    };
    put(0, y, 4);
    buffer[4] = '-';
    put(5, static_cast<unsigned>(date.month()), 2);
    buffer[7] = '-';
    put(8, static_cast<unsigned>(date.day()), 2);
    buffer[10] = 'T';
    put(11, seconds / 3600, 2);
    buffer[13] = ':';
    put(14, seconds / 60 % 60, 2);
    buffer[16] = ':';
    put(17, seconds % 60, 2);
    std::size_t length = 19;
    // The fraction is left out when zero; otherwise its seven digits lose their trailing zeros, so
    // 5,000,000 ticks give ".5". As the fraction is not zero, the trimming stops at a digit before
    // it reaches the point. The longest text, 28 characters with the Z, fits the buffer.
    if (fraction != 0) {
        buffer[19] = '.';
        put(20, fraction, 7);
        length = 27;
        while (buffer[length - 1] == '0') --length;
    }
    buffer[length++] = 'Z';
    return std::string(buffer, length);
}

bool JsonText::TryParseDate(std::string_view text, std::int64_t& ticks) {
    return ParseDate(text, ticks) == DateParse::Ok;
}

// Checks the whole text for its form before judging the range, so trailing characters give
// Malformed even when the year is out of range. ticks is written only when the result is Ok.
JsonText::DateParse JsonText::ParseDate(std::string_view text, std::int64_t& ticks) {
    using namespace std::chrono;
    constexpr DateParse malformed = DateParse::Malformed;
    int y, mo, d, h, mi, s;
    // The order matters: the length test comes before the first direct index, so text[4] to
    // text[16] exist when they are read.
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s)) {
        return malformed;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the calendar lacks, such as February 30. Hour 24 and second 60 are refused
    // too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return malformed;
    std::size_t pos = 19;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t count = Fraction(text, pos + 1, fraction);
        if (count == 0) return malformed;
        pos += 1 + count;
    }
    // Stays 0 when the text ends without a zone, so such a date is read as UTC.
    std::int64_t offsetSeconds = 0;
    if (pos < text.size()) {
        const char zone = text[pos];
        if (zone == 'Z') {
            ++pos;
        } else if (zone == '+' || zone == '-') {
            int oh, om;
            if (!Digits(text, pos + 1, 2, oh)) return malformed;
            std::size_t minutes = pos + 3;
            // The colon in the offset is optional: "+02:00" and "+0200" both give 7200 seconds.
            if (minutes < text.size() && text[minutes] == ':') ++minutes;
            if (!Digits(text, minutes, 2, om) || oh > 23 || om > 59) return malformed;
            offsetSeconds = (oh * 3600 + om * 60) * (zone == '-' ? -1 : 1);
            pos = minutes + 2;
        } else {
            return malformed;
        }
    }
    if (pos != text.size()) return malformed;
    // Four-digit years only: the writer cannot put year 0 or 10000 back in this form.
    if (y == 0) return DateParse::OutOfRange;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    // The offset is subtracted to reach UTC: 12:00 at +02:00 becomes 10:00. This can carry a date
    // over either limit, for example 0001-01-01T00:00:00+01:00, so the range is tested on the
    // result and not only on the written year.
    const std::int64_t result =
        days * TicksPerDay +
        (static_cast<std::int64_t>(h) * 3600 + mi * 60 + s - offsetSeconds) * TicksPerSecond + fraction;
    if (result < MinDateTicks || result > MaxDateTicks) return DateParse::OutOfRange;
    ticks = result;
    return DateParse::Ok;
}

std::string JsonText::FormatTimeSpan(std::int64_t ticks) {
    std::string text;
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart in the
    // signed type.
    std::uint64_t magnitude = static_cast<std::uint64_t>(ticks);
    if (ticks < 0) {
        text += '-';
        magnitude = ~magnitude + 1;
    }
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    const std::uint64_t seconds = rest / TicksPerSecond;
    const std::uint64_t fraction = rest % TicksPerSecond;
    // Days appear only when there are some, and a fraction keeps its seven digits, unlike in
    // FormatDate: one day, two hours and half a second give "1.02:00:00.5000000".
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

// Accepts days alone ("5" is five days), or hours and minutes with optional days, seconds and
// fraction: "1.02:03" is one day, two hours and three minutes. ticks is written only on success.
bool JsonText::TryParseTimeSpan(std::string_view text, std::int64_t& ticks) {
    text = Engine::Text::Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // The part must be used up entirely. from_chars takes a minus sign itself, so the test for
    // value >= 0 is what refuses a second one, as in "--5".
    const auto number = [&](std::string_view part, std::int64_t& value, std::int64_t max) {
        if (part.empty()) return false;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        return ec == std::errc() && end == part.data() + part.size() && value >= 0 && value <= max;
    };
    constexpr std::int64_t anyDays = std::numeric_limits<std::int64_t>::max();
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        if (!number(text, days, anyDays)) return false;
    } else {
        std::string_view head = text.substr(0, colon);
        if (const std::size_t point = head.find('.'); point != std::string_view::npos) {
            if (!number(head.substr(0, point), days, anyDays)) return false;
            head = head.substr(point + 1);
        }
        if (!number(head, hours, 23)) return false;
        std::string_view tail = text.substr(colon + 1);
        const std::size_t second = tail.find(':');
        // Without a second colon, second is npos and substr returns the whole tail, so the seconds
        // stay 0.
        if (!number(tail.substr(0, second), minutes, 59)) return false;
        if (second != std::string_view::npos) {
            std::string_view secs = tail.substr(second + 1);
            if (const std::size_t point = secs.find('.'); point != std::string_view::npos) {
                const std::string_view digits = secs.substr(point + 1);
                // More than seven digits are refused here rather than cut as in ParseDate.
                // Comparing the count with the size makes sure that every character was a digit.
                if (digits.empty() || digits.size() > 7 || Fraction(digits, 0, fraction) != digits.size())
                    return false;
                secs = secs.substr(0, point);
            }
            if (!number(secs, seconds, 59)) return false;
        }
    }
    // Summed with the sign applied, so that the smallest span (one tick more in magnitude
    // than the largest) fits; whatever does not fit 64-bit ticks is refused.
    const std::int64_t sign = negative ? -1 : 1;
    // The limits on hours, minutes and seconds keep this below one day, so only the days product
    // and the final sum can overflow and need the checked arithmetic.
    const std::int64_t within = ((hours * 60 + minutes) * 60 + seconds) * TicksPerSecond + fraction;
    std::int64_t total = 0;
    if (__builtin_mul_overflow(days, sign * TicksPerDay, &total) ||
        __builtin_add_overflow(total, sign * within, &total)) {
        return false;
    }
    ticks = total;
    return true;
}

double JsonText::RoundHalfEven(double value, int decimals) {
    // From 1e16 on, a double has no fractional part left to round, so it is returned as it is,
    // like NaN and the infinities.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    const double power = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, which by default sends ties to the even
    // neighbour: 0.125 with two decimals becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * power) / power;
}

std::string JsonText::FormatGeneral15(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise be written as "-0".
    if (value == 0) return "0";
    char buffer[64];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3". The longest such text
    // is far shorter than the buffer, so the error code needs no check.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 15);
    (void)ec;
    for (char* p = buffer; p != end; ++p) {
        if (*p == 'e') *p = 'E';
    }
    return std::string(buffer, end);
}

bool JsonText::TryParseNumber(std::string_view text, double& value) {
    text = Engine::Text::Trim(text);
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        value = text.front() == '-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
        return true;
    }
    // One sign is taken off at the front or, failing that, at the back, so "5-" reads as -5.
    // from_chars would not accept a leading plus.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    // After the sign a digit or point must follow, which refuses "+-5" and also the words "inf"
    // and "nan" that from_chars would accept.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return false;
    // Only digits, one point and an exponent: a comma (group separator) is refused.
    for (const char c : text) {
        if (!(IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses leftovers such as the second point in "1.2.3", and values outside the double range
    // such as "1e999". value may already have been changed by then.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if (negative) value = -value;
    return true;
}

bool JsonText::TryParseInt32(std::string_view text, std::int32_t& value) {
    double number = 0;
    // Going through double loses nothing, as it holds every 32-bit integer exactly, and it lets
    // "5.0" and "1e3" pass while "5.5" fails. The range test below must come before the cast,
    // which is undefined for values that do not fit.
    if (!TryParseNumber(text, number) || !std::isfinite(number) || std::floor(number) != number) return false;
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

// Rounding to three decimals first removes the digits that widening a float exposes: 0.1f gives
// "0.1" and 1.23456f gives "1.235". A tiny negative value rounds to negative zero and is written
// as "0".
std::string JsonText::FormatComponent(float value) {
    return FormatGeneral15(RoundHalfEven(static_cast<double>(value), 3));
}

// The parts are views into text, which must outlive them. Empty parts are kept, so "1;2;" has
// three and an empty text has one; parts beyond `needed` are returned as well.
std::vector<std::string_view> JsonText::SplitComponents(std::string_view text, std::size_t needed) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t split = text.find(';');
        parts.push_back(text.substr(0, split));
        if (split == std::string_view::npos) break;
        text = text.substr(split + 1);
    }
    if (parts.size() < needed) throw std::invalid_argument("too few components");
    return parts;
}

float JsonText::ParseFloatComponent(std::string_view part) {
    double value = 0;
    if (!TryParseNumber(part, value)) throw std::invalid_argument("not a number");
    float narrow = 0;
    // Only finite values end here; NaN and the infinities pass through as floats.
    if (!TryNarrowToFloat(value, narrow)) throw std::out_of_range("too large for a float");
    return narrow;
}

bool JsonText::TryNarrowToFloat(double value, float& result) {
    using Limits = std::numeric_limits<float>;
    if (!std::isfinite(value)) {
        result = static_cast<float>(value);
        return true;
    }
    // Halfway between the largest float and the next power of two: from there on, the
    // value rounds to infinity. Below it, the text of max ("3.4028235E+38", which is a
    // little above max) still reads as max.
    constexpr double overflow = 340282356779733661637539395458142568448.0;
    const double magnitude = std::fabs(value);
    if (magnitude >= overflow) return false;
    if (magnitude > static_cast<double>(Limits::max())) {
        result = std::copysign(Limits::max(), static_cast<float>(value));
        return true;
    }
    // The cast rounds to the nearest float, and each float converts back to double exactly, so
    // back differs from value only when precision was lost.
    float nearest = static_cast<float>(value);
    const double back = static_cast<double>(nearest);
    if (back != value) {
        // A double exactly halfway between two floats came from a decimal text on one
        // side of it, which a second rounding cannot tell: take the float whose shortest
        // text reads as this double (the text the writer made). Nowhere else can the two
        // roundings differ.
        const float other = std::nextafter(nearest, back < value ? Limits::infinity() : -Limits::infinity());
        if ((back + static_cast<double>(other)) / 2 == value) {
            // If neither text reads as the value, the result of the cast stays. For 16777217 the
            // neighbours are 16777216 and 16777218, neither of which reads as 16777217, so the
            // cast's 16777216 is kept.
            for (const float candidate : {nearest, other}) {
                char buffer[32];
                const auto written = std::to_chars(buffer, buffer + sizeof(buffer), candidate);
                double read = 0;
                const auto parsed = std::from_chars(buffer, written.ptr, read);
                if (written.ec == std::errc() && parsed.ec == std::errc() && read == value) {
                    nearest = candidate;
                    break;
                }
            }
        }
    }
    result = nearest;
    return true;
}

// Text that is no number, a fraction and a value beyond 32 bits throw the same exception here,
// unlike in ParseFloatComponent, which reports the range separately.
std::int32_t JsonText::ParseIntComponent(std::string_view part) {
    std::int32_t value = 0;
    if (!TryParseInt32(part, value)) throw std::invalid_argument("not a 32-bit integer");
    return value;
}

}  // namespace Core::Json
