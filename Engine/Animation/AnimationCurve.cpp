/*
 * Stores keys in time order and evaluates the curve between them. Evaluate first brings a time
 * outside the keys back into their range by the wrap mode of that side, then EvaluateInside finds
 * the segment around it and blends its two keys. The binary searches in AddKey and EvaluateInside
 * rely on the sorted order, so each change to the keys has to keep it.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Animation {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // The early return above keeps this from dividing by zero. From (0, 10) to (2, 20) the slope
    // is 5, set on the sides of the keys that face the segment.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.f, slope),
                          Keyframe(timeEnd, valueEnd, slope, 0.f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, value)};
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::Sort() {
    // The sort is stable, so keys that share a time keep their given order; unlike AddKey, this
    // path does not drop them, and the curve jumps there from the first to the last of them.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    Sort();
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    // Finds the first key not earlier than the new one. With keys at 0, 1 and 3, a key at 2 goes
    // in at index 2, while one at 1 is refused.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) return -1;
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length()) throw std::out_of_range("Keyframe index out of range");
    // The old key goes first, so that a key keeping its time does not collide with itself. When
    // the new time belongs to another key, that one is overwritten and the curve ends up one key
    // shorter.
    _keys.erase(_keys.begin() + index);
    int added = AddKey(key);
    if (added >= 0) return added;
    // Another key already sits at that time: the moved key takes its place.
    auto at = std::find_if(_keys.begin(), _keys.end(), [&](const Keyframe& k) { return k.time == key.time; });
    *at = key;
    return static_cast<int>(at - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) throw std::out_of_range("Keyframe index out of range");
    _keys.erase(_keys.begin() + index);
}

// Needs end above start, which Evaluate checks before calling.
static float Wrap(WrapMode mode, float time, float start, float end) {
    float length = end - start;
    switch (mode) {
        case WrapMode::Loop: {
            float offset = std::fmod(time - start, length);
            // fmod keeps the sign of the time, so times before the start need one more length.
            // With keys from 1 to 3, time 0 gives −1, then 1, and lands on 2.
            if (offset < 0.f) offset += length;
            return start + offset;
        }
        case WrapMode::PingPong: {
            float offset = std::fmod(time - start, 2.f * length);
            if (offset < 0.f) offset += 2.f * length;
            // The second half of the double period runs backwards: with keys from 1 to 3, time 4
            // has offset 3 and lands on 2.
            return offset <= length ? start + offset : end - (offset - length);
        }
        case WrapMode::Once:
        case WrapMode::Clamp:
        default:
            return std::clamp(time, start, end);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    // NaN would fail every comparison below, so it takes the first key's value.
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
    float start = _keys.front().time;
    float end = _keys.back().time;
    if (end <= start) return _keys.front().value;
    if (time < start)
        time = Wrap(_preWrap, time, start, end);
    else if (time > end)
        time = Wrap(_postWrap, time, start, end);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // First key whose time is above `time`; the segment ends there.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    // Reached at the last key's own time too, as no key lies above it.
    if (next == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0.f) return b.value;
    // An infinite tangent on either side makes the segment a step: it holds the left value until
    // the right key's time.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float t = (time - a.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2.f * t3 - 3.f * t2 + 1.f;
    float h10 = t3 - 2.f * t2 + t;
    float h01 = -2.f * t3 + 3.f * t2;
    float h11 = t3 - t2;
    // The tangents are per unit of time while t runs from 0 to 1, hence the factor dt. Halfway,
    // the weights are 0.5, 0.125, 0.5 and −0.125, so values 10 and 20 with equal tangents give 15.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine::Animation
