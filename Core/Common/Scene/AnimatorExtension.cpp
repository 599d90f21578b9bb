/*
 * Resets an animator and measures the clips it is playing. GetClipTimespan converts the result of
 * GetClipLength, so a call to either one moves the animator on by a frame's time step.
 */
#include "Core/Common/Scene/AnimatorExtension.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Engine/Runtime/Time.h"

namespace Core::Common {

void AnimatorExtension::RebindAndReset(Engine::Animation::Animator& animator) {
    animator.Rebind();
    if (animator.Owner().ActiveInHierarchy()) animator.Update(0.f);
}

float AnimatorExtension::GetClipLength(Engine::Animation::Animator& animator, int layerIndex, int clipIndex) {
    animator.Update(Engine::Runtime::Time::DeltaTime());
    auto clips = animator.GetCurrentAnimatorClipInfo(layerIndex);
    // A layer that plays no clips throws even for index 0.
    if (clipIndex < 0 || static_cast<std::size_t>(clipIndex) >= clips.size()) {
        throw std::out_of_range(fmt::format("Clip index {} is out of range: layer {} plays {} clips.",
                                            clipIndex, layerIndex, clips.size()));
    }
    return clips[static_cast<std::size_t>(clipIndex)].length;
}

AnimatorExtension::TimeSpan AnimatorExtension::GetClipTimespan(Engine::Animation::Animator& animator,
                                                               int layerIndex, int clipIndex) {
    const double seconds = GetClipLength(animator, layerIndex, clipIndex);
    // Rounds to the nearest tick of 100 nanoseconds, where a duration_cast would cut off the
    // fraction: 0.5 seconds become 5,000,000 ticks.
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace Core::Common
