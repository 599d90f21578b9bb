#pragma once

#include <string_view>

#include "Engine/Tween/Ease.h"

namespace Engine::Tween {

// Pure easing functions of normalized time: 0 maps to 0 and 1 to 1 (Elastic and Back pass
// outside [0, 1] in between). Arguments outside [0, 1] are clamped.
class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    // `Default` is evaluated as OutQuad here; tweens resolve it through the manager first.
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

    // The enumerator's name ("OutBack"), and back; false for an unknown name.
    static std::string_view Name(Ease ease);
    static bool TryParse(std::string_view name, Ease& out);
};

}  // namespace Engine::Tween
