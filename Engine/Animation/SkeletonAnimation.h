#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/SkeletonAnimationState.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Scene/Component.h"

namespace Engine::Animation {

// Skeletal-animation player, desktop stand-in. A real runtime would pose bones and
// draw attachments from the skeleton's data; this one keeps the timing that game code
// relies on: named animations with durations, tracks with queues, delays, loops, time
// scales and the start, complete, interrupt and end events. A scene component
// (AddComponent<SkeletonAnimation>(data)); while active and enabled it advances itself
// every frame in scaled time (or real time).
class SkeletonAnimation : public Engine::Scene::Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }
    SkeletonAnimationState& AnimationState() { return _state; }
    const SkeletonAnimationState& AnimationState() const { return _state; }

    // Shorthands for the animation state.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animation, bool loop) {
        return _state.SetAnimation(trackIndex, animation, loop);
    }
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animation, bool loop,
                                             float delay) {
        return _state.AddAnimation(trackIndex, animation, loop, delay);
    }
    // Seconds of a named animation; 0 for an unknown one.
    float AnimationDuration(std::string_view animation) const;

    // The animation played on track 0 from the start; empty for none.
    const std::string& StartingAnimation() const { return _startingAnimation; }
    bool StartingLoop() const { return _startingLoop; }
    void SetStartingAnimation(std::string animation, bool loop);

    // Back to the setup pose. The stand-in has no pose; it counts the calls.
    void SetToSetupPose() { ++_setupPoseCount; }
    int SetupPoseCount() const { return _setupPoseCount; }

    // Multiplies every track's time.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    void Update(float deltaTime) { _state.Update(deltaTime * _timeScale); }

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> _data;
    SkeletonAnimationState _state;
    std::string _startingAnimation;
    bool _startingLoop = false;
    int _setupPoseCount = 0;
    float _timeScale = 1.f;
    bool _unscaledTime = false;
};

}  // namespace Engine::Animation
