#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "Engine/Animation/Animator.h"

namespace Core::Common {

// Operations on animators.
class AnimatorExtension {
public:
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    AnimatorExtension() = delete;

    // Back to the default state and values; applied at once when the object is active.
    static void RebindAndReset(Engine::Animation::Animator& animator);
    // Advances the animator by this frame's time step, then gives the length in seconds of
    // the clip at `clipIndex` among those the layer plays now. An index outside them throws
    // std::out_of_range.
    static float GetClipLength(Engine::Animation::Animator& animator, int layerIndex, int clipIndex);
    static TimeSpan GetClipTimespan(Engine::Animation::Animator& animator, int layerIndex, int clipIndex);
};

}  // namespace Core::Common
