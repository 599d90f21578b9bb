#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::Animation {
class SkeletonAnimation;
}

namespace Core::UI {

// Starts a skeletal animation with a random choice, start position and speed each time it
// is enabled, so that repeated characters do not move in step.
class SkeletonAnimationRandomizer : public Engine::Scene::Component {
public:
    void SetAnimations(std::vector<std::string> animations) { _animations = std::move(animations); }
    void SetTrackIndex(int track) { _trackIndex = track; }
    void SetLoop(bool loop) { _loop = loop; }
    // Start position as a fraction of the animation's length, both ends included.
    void SetStartTimeRange(Engine::Scene::Vec2 range) { _startTimeRange = range; }
    void SetTimeScaleRange(float min, float max) {
        _timeScaleRangeMin = min;
        _timeScaleRangeMax = max;
    }
    void SetSkeleton(std::shared_ptr<Engine::Animation::SkeletonAnimation> skeleton) {
        _skeletonAnimationComponent = std::move(skeleton);
    }
    const std::string& CurrentAnimation() const { return _currentAnimation; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<std::string> _animations;
    int _trackIndex = 0;
    bool _loop = true;
    Engine::Scene::Vec2 _startTimeRange{0.f, 1.f};
    float _timeScaleRangeMin = 1.f;
    float _timeScaleRangeMax = 1.f;
    std::shared_ptr<Engine::Animation::SkeletonAnimation> _skeletonAnimationComponent;
    std::string _currentAnimation;
};

}  // namespace Core::UI
