#pragma once

#include <cstdint>

namespace Core::Common {

// Named spans; the value is the span in seconds, except for the negative special ones that
// PeriodExtensions::Value resolves against the clock.
enum class Period : std::int32_t {
    Undefined = 0,
    Total = -10,
    Today = -20,
    Runtime = -25,
    Session = -30,
    M1 = 60,
    H1 = 3600,
    H2 = 7200,
    H3 = 10800,
    H4 = 14400,
    H8 = 28800,
    D1 = 86400,
    D2 = 172800,
    D3 = 259200,
    D4 = 345600,
    D5 = 432000,
    D6 = 518400,
    D7 = 604800,
    D14 = 1209600,
    D15 = 1296000,
    D30 = 2592000,
    D180 = 15552000,
};

}  // namespace Core::Common
