#pragma once

#include <chrono>

#include "Core/Common/Base/TimeSpan.h"

namespace Core::Common {

class TimeSpanUtil {
public:
    // lhs when it is the smaller one, else rhs (so rhs for equal durations).
    template <class Rep, class Period>
    static constexpr std::chrono::duration<Rep, Period> Min(std::chrono::duration<Rep, Period> lhs,
                                                            std::chrono::duration<Rep, Period> rhs) {
        return lhs < rhs ? lhs : rhs;
    }

    // lhs when it is the larger one, else rhs.
    template <class Rep, class Period>
    static constexpr std::chrono::duration<Rep, Period> Max(std::chrono::duration<Rep, Period> lhs,
                                                            std::chrono::duration<Rep, Period> rhs) {
        return lhs > rhs ? lhs : rhs;
    }
};

}  // namespace Core::Common
