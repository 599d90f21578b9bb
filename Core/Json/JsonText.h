#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ratio>
#include <string>
#include <string_view>
#include <type_traits>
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
    // and converts to UTC; false for anything else, and for dates outside the years 0001
    // to 9999 once converted (which the form above cannot hold).
    static bool TryParseDate(std::string_view text, std::int64_t& ticks);
    enum class DateParse { Ok, Malformed, OutOfRange };
    static DateParse ParseDate(std::string_view text, std::int64_t& ticks);

    // [-][d.]hh:mm:ss[.fffffff] (seven fraction digits when there is a fraction).
    static std::string FormatTimeSpan(std::int64_t ticks);
    // [-]d or [-][d.]hh:mm[:ss[.f...]], white space around it allowed; false when the span
    // does not fit 64-bit ticks (-10675199.02:48:05.4775808 to 10675199.02:48:05.4775807).
    static bool TryParseTimeSpan(std::string_view text, std::int64_t& ticks);

    // Ticks as a duration of another resolution, rounded down; false when the result does
    // not fit the duration's type. And back: false when the value does not fit the ticks.
    template <class D>
    static bool TryFromTicks(std::int64_t ticks, D& out);
    template <class D>
    static bool TryToTicks(D value, std::int64_t& ticks);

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

    // The float a double read from JSON text stands for: a finite value beyond the float
    // range fails, except the little beyond max that still rounds to max (the text of max
    // itself is such a value). The float's shortest text comes back as the same float.
    static bool TryNarrowToFloat(double value, float& result);

private:
    // Floor division of value * Num / Den into [min, max]; __int128 holds every product.
    template <class Rep, std::intmax_t Num, std::intmax_t Den>
    static bool Rescale(std::int64_t value, Rep& out) {
        static_assert(std::numeric_limits<Rep>::is_integer && sizeof(Rep) <= sizeof(std::int64_t));
        const __int128 product = static_cast<__int128>(value) * Num;
        __int128 quotient = product / Den;
        if (product % Den != 0 && product < 0) --quotient;
        if (quotient < static_cast<__int128>(std::numeric_limits<Rep>::min()) ||
            quotient > static_cast<__int128>(std::numeric_limits<Rep>::max()))
            return false;
        out = static_cast<Rep>(quotient);
        return true;
    }
};

template <class D>
bool JsonText::TryFromTicks(std::int64_t ticks, D& out) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Rep = typename D::rep;
    if constexpr (std::chrono::treat_as_floating_point_v<Rep>) {
        out = std::chrono::duration_cast<D>(Ticks(ticks));
        return true;
    } else {
        using Scale = std::ratio_divide<Ticks::period, typename D::period>;
        Rep count{};
        if (!Rescale<Rep, Scale::num, Scale::den>(ticks, count)) return false;
        // A coarser duration rounds towards the past: the smallest tick counts could land
        // on a value the writer cannot give back in ticks, so it is refused as well.
        std::int64_t back = 0;
        if (!TryToTicks(D(count), back)) return false;
        out = D(count);
        return true;
    }
}

template <class D>
bool JsonText::TryToTicks(D value, std::int64_t& ticks) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Rep = typename D::rep;
    if constexpr (std::chrono::treat_as_floating_point_v<Rep>) {
        const auto exact = std::chrono::duration<long double, Ticks::period>(value).count();
        if (!(exact >= -9223372036854775808.0L && exact < 9223372036854775808.0L)) return false;
        ticks = static_cast<std::int64_t>(std::floor(exact));
        return true;
    } else {
        static_assert(sizeof(Rep) <= sizeof(std::int64_t), "durations of 64 bits at most");
        using Scale = std::ratio_divide<typename D::period, Ticks::period>;
        if constexpr (std::is_unsigned_v<Rep> && sizeof(Rep) == sizeof(std::int64_t)) {
            if (value.count() > static_cast<Rep>(std::numeric_limits<std::int64_t>::max())) return false;
        }
        return Rescale<std::int64_t, Scale::num, Scale::den>(static_cast<std::int64_t>(value.count()), ticks);
    }
}

}  // namespace Core::Json
