/*
 * Picks an animation on enabling, starts it from the setup pose and then moves the new track entry
 * to a random time and speed. With no list set, it uses the skeleton's starting animation, read
 * once in Awake.
 */
#include "Core/UI/Animation/SkeletonAnimationRandomizer.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Random/Random.h"

namespace Core::UI {

void SkeletonAnimationRandomizer::Awake() {
    if (!_skeletonAnimationComponent)
        _skeletonAnimationComponent = GetComponent<Engine::Animation::SkeletonAnimation>();
    if (_animations.empty() && _skeletonAnimationComponent)
        _currentAnimation = _skeletonAnimationComponent->StartingAnimation();
}

void SkeletonAnimationRandomizer::OnEnable() {
    // The upper bound is the size itself, so the integer range has to leave it out.
    if (!_animations.empty())
        _currentAnimation = _animations[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(_animations.size())))];
    if (_currentAnimation.empty() || !Engine::Scene::IsAlive(_skeletonAnimationComponent.get())) return;
    _skeletonAnimationComponent->SetToSetupPose();
    auto entry = _skeletonAnimationComponent->SetAnimation(_trackIndex, _currentAnimation, _loop);
    if (!entry) return;
    const float start = Engine::Random::Range(_startTimeRange.x, _startTimeRange.y);
    // The drawn fraction becomes time: 0.25 of a 2 second animation starts at 0.5.
    entry->SetTrackTime(start * (entry->AnimationEnd() - entry->AnimationStart()));
    entry->SetTimeScale(Engine::Random::Range(_timeScaleRangeMin, _timeScaleRangeMax));
}

void SkeletonAnimationRandomizer::OnDestroy() {
    _skeletonAnimationComponent.reset();
}

}  // namespace Core::UI
