#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Animation {

// What a skeleton's exported data says about its animations: names and durations. The
// stand-in has no bones; a real runtime would also carry bones, slots and timelines.
class SkeletonData {
public:
    struct Animation {
        std::string name;
        float duration = 0.f;
    };

    SkeletonData() = default;
    explicit SkeletonData(std::string name) : _name(std::move(name)) {}
    SkeletonData(std::string name, std::vector<Animation> animations)
        : _name(std::move(name)), _animations(std::move(animations)) {}

    const std::string& Name() const { return _name; }
    // Adds or replaces an animation.
    void AddAnimation(std::string name, float duration);
    // Null when the skeleton has no animation of that name.
    const Animation* FindAnimation(std::string_view name) const;
    const std::vector<Animation>& Animations() const { return _animations; }

private:
    std::string _name;
    std::vector<Animation> _animations;
};

}  // namespace Engine::Animation
