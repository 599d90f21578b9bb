#pragma once

#include <string>

#include "Engine/Runtime/Signal.h"

namespace Engine::Animation {

class SkeletonAnimationState;

// One animation set or queued on a track of a SkeletonAnimationState.
class TrackEntry {
public:
    TrackEntry(int trackIndex, std::string animation, float duration, bool loop)
        : _trackIndex(trackIndex), _animation(std::move(animation)), _animationEnd(duration), _loop(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    int TrackIndex() const { return _trackIndex; }
    const std::string& AnimationName() const { return _animation; }
    // The track's text form: its animation's name.
    const std::string& ToString() const { return _animation; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Queued: seconds of the previous entry's track time before this one becomes current.
    // Current: seconds of its own scaled time before its track time starts to run.
    float Delay() const { return _delay; }
    void SetDelay(float delay);
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Seconds played since it became current (after its delay), times its time scale.
    float TrackTime() const { return _trackTime; }
    void SetTrackTime(float time) { _trackTime = time < 0.f ? 0.f : time; }
    float AnimationStart() const { return _animationStart; }
    void SetAnimationStart(float time) { _animationStart = time; }
    float AnimationEnd() const { return _animationEnd; }
    void SetAnimationEnd(float time) { _animationEnd = time; }
    // Time within the animation (wrapped for a looping entry, held at the end otherwise).
    float AnimationTime() const;
    // Stored for callers; the stand-in switches without cross-fades.
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds; }
    // Played to its end at least once.
    bool IsComplete() const { return _completions > 0; }
    bool IsCurrent() const { return _current; }
    bool IsEnded() const { return _ended; }

    // Raised when it becomes current and plays, each time it reaches its end (every loop),
    // when something replaced it and when it is done for good.
    Engine::Runtime::Signal<TrackEntry&> Start;
    Engine::Runtime::Signal<TrackEntry&> Complete;
    Engine::Runtime::Signal<TrackEntry&> Interrupt;
    Engine::Runtime::Signal<TrackEntry&> End;

private:
    friend class SkeletonAnimationState;

    int _trackIndex;
    std::string _animation;
    float _animationStart = 0.f;
    float _animationEnd;
    bool _loop;
    float _delay = 0.f;
    float _delayLeft = 0.f;
    float _timeScale = 1.f;
    float _trackTime = 0.f;
    float _mixDuration = 0.f;
    int _completions = 0;
    bool _started = false;
    bool _current = false;
    bool _ended = false;
};

}  // namespace Engine::Animation
