#pragma once

namespace Core::Lerp {

// Relative: the path runs from start to target plus the curve offsets. Absolute: the start
// plus the offsets only; the target gives direction and distance.
enum class MotionMode {
    Relative = 0,
    Absolute = 1,
};

}  // namespace Core::Lerp
