#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Core::UI {

// The engine's approximate comparison of the view components: equal within a millionth of
// the larger magnitude, or within a few of the smallest positive floats near zero.
struct FloatCompare {
    static bool Approximately(float a, float b) {
        const float tiny = std::numeric_limits<float>::denorm_min();
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), tiny * 8.f);
    }
    // Equal within the smallest positive float.
    static bool IsEquals(float a, float b) {
        return std::fabs(a - b) <= std::numeric_limits<float>::denorm_min();
    }
};

}  // namespace Core::UI
