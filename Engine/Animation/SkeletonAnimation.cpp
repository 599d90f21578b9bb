/*
 * Feeds frame time and a starting animation into the animation state, which does the playing.
 */
#include "Engine/Animation/SkeletonAnimation.h"

#include "Engine/Runtime/Time.h"

namespace Engine::Animation {

// Null data becomes empty data, so _data can be dereferenced without a check. _state is built from
// _data, which must therefore stay declared before it.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : _data(data ? std::move(data) : std::make_shared<const SkeletonData>()), _state(_data) {}

float SkeletonAnimation::AnimationDuration(std::string_view animation) const {
    const auto* found = _data->FindAnimation(animation);
    return found ? found->duration : 0.f;
}

void SkeletonAnimation::SetStartingAnimation(std::string animation, bool loop) {
    _startingAnimation = std::move(animation);
    _startingLoop = loop;
    if (_startingAnimation.empty())
        _state.ClearTrack(0);
    else
        _state.SetAnimation(0, _startingAnimation, loop);
}

void SkeletonAnimation::Update() {
    // The overload applies _timeScale; the state and the entry then multiply in their own scales.
    Update(_unscaledTime ? Engine::Runtime::Time::UnscaledDeltaTime() : Engine::Runtime::Time::DeltaTime());
}

}  // namespace Engine::Animation
