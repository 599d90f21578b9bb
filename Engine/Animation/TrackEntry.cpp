/*
 * Clamps an entry's delay and maps its running track time into the animation's range.
 */
#include "Engine/Animation/TrackEntry.h"

#include <cmath>

namespace Engine::Animation {

void TrackEntry::SetDelay(float delay) {
    _delay = delay < 0.f ? 0.f : delay;
    if (_current && !_started) _delayLeft = _delay;
}

float TrackEntry::AnimationTime() const {
    float duration = _animationEnd - _animationStart;
    if (duration <= 0.f) return _animationStart;
    // With a range of 0 to 0.3 s, track time 0.7 gives 0.1.
    if (_loop) return _animationStart + std::fmod(_trackTime, duration);
    return _animationStart + (_trackTime < duration ? _trackTime : duration);
}

}  // namespace Engine::Animation
