#pragma once

namespace Core::Lerp {

// What fixes the length of a lerp animation.
enum class TimeSource {
    Time = 0,
    Distance = 1,
};

}  // namespace Core::Lerp
