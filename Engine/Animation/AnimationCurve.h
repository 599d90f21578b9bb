#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/Animation/Keyframe.h"

namespace Engine::Animation {

// What a curve answers outside its keys. Once and Clamp both hold the end key's value.
enum class WrapMode { Once, Clamp, Loop, PingPong };

// A float curve over time made of Hermite segments between keys. Keys are kept sorted by
// time; an empty curve evaluates to 0 and a single key to its value everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: a smooth step between the two values.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts the key in time order; a key at the time of an existing one is refused (-1).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index (re-sorting when its time moved); returns its new index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys.at(static_cast<std::size_t>(index)); }

    WrapMode PreWrapMode() const { return _preWrap; }
    void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
    WrapMode PostWrapMode() const { return _postWrap; }
    void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }

    // Start and end times of the keys (0 when empty).
    float StartTime() const { return _keys.empty() ? 0.f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.f : _keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    void Sort();
    float EvaluateInside(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

}  // namespace Engine::Animation
