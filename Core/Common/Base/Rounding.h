#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Core::Common {

// Nearest integer, a value exactly halfway going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfToEven(double value) {
    const double rounded = std::round(value);
    if (std::abs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return rounded;
}

// The integer nearest to an already rounded value, saturating at the type's limits
// (a plain cast of an out-of-range double is undefined behaviour); NaN gives 0.
template <std::integral T>
T SaturatingCast(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 and 2^31 are exact doubles; the largest representable values below them are
    // below the limits, so >= catches every overflow.
    constexpr double upper = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<T>::min());
    if (value >= upper) return std::numeric_limits<T>::max();
    if (value < lower) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

}  // namespace Core::Common
