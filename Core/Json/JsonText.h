#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Json {

// The invariant text forms of the JSON layer: dates, time spans and numbers, independent
// of the process locale.
class JsonText {
public:
    // ISO 8601 in UTC: 2024-05-01T12:30:00Z, with up to seven fraction digits when the
    // fraction is not zero (2024-05-01T12:30:00.25Z). `ticks` are 100 ns since 1970-01-01.
    static std::string FormatDate(std::int64_t ticks);
    // Accepts the form above with any zone (Z, +hh:mm, -hh:mm, +hhmm, or none for UTC)
    // and converts to UTC; false for anything else.
    static bool TryParseDate(std::string_view text, std::int64_t& ticks);

    // [-][d.]hh:mm:ss[.fffffff] (seven fraction digits when there is a fraction).
    static std::string FormatTimeSpan(std::int64_t ticks);
    // [-]d or [-][d.]hh:mm[:ss[.f...]], white space around it allowed.
    static bool TryParseTimeSpan(std::string_view text, std::int64_t& ticks);

    // Rounds to `decimals` places, ties to the even neighbour (values of 1E16 and more
    // stay as they are).
    static double RoundHalfEven(double value, int decimals);
    // General format with at most 15 significant digits: 1.235, -2, 1E+15, 1E-05.
    static std::string FormatGeneral15(double value);
    // A decimal number with white space around it, a leading or trailing sign, a point
    // and an exponent; NaN, Infinity and -Infinity. Group separators are refused.
    static bool TryParseNumber(std::string_view text, double& value);
    // As TryParseNumber, for values that are whole and fit 32 bits.
    static bool TryParseInt32(std::string_view text, std::int32_t& value);

    // Vector texts ("1.235;-2"): a float component rounded to three decimals (ties to
    // even) in the 15-digit general format; the parts split at ";" (fewer than `needed`
    // throw std::invalid_argument); components that are no number throw as well.
    static std::string FormatComponent(float value);
    static std::vector<std::string_view> SplitComponents(std::string_view text, std::size_t needed);
    static float ParseFloatComponent(std::string_view part);
    static std::int32_t ParseIntComponent(std::string_view part);
};

}  // namespace Core::Json
