#pragma once

namespace Core::Common {

// Text forms of a duration or a timestamp for Time::Format.
enum class TimeFormat {
    dd_hh_mm_ss = 0,    // "01:01:01:01"
    d_h_m_s_short = 1,  // "1 h 1 m": the first non-zero unit and the next one when non-zero
    u = 2,              // a unix timestamp as "2024-05-01 12:30:00Z"
    g = 3,              // a unix timestamp in local time, "05/01/2024 14:30"
    interval = 4,       // "1d 01:01:01"
    timer_mm_ss = 5,    // "65:07"
};

}  // namespace Core::Common
