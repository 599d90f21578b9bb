/*
 * The four units of a duration text, ordered from largest to smallest.
 */
#pragma once

namespace Core::Common {

enum class TimeInterval {
    Day = 0,
    Hour = 1,
    Minute = 2,
    Second = 3,
};

}  // namespace Core::Common
