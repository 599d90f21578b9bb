/*
 * Keeps a list of animations in which adding an existing name only changes its duration, and
 * negative durations become 0.
 */
#include "Engine/Animation/SkeletonData.h"

#include <algorithm>

namespace Engine::Animation {

void SkeletonData::AddAnimation(std::string name, float duration) {
    duration = std::max(0.f, duration);
    for (auto& animation : _animations) {
        if (animation.name == name) {
            animation.duration = duration;
            return;
        }
    }
    _animations.push_back({std::move(name), duration});
}

// The result points into _animations, so adding a new animation may invalidate it.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& animation : _animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

}  // namespace Engine::Animation
