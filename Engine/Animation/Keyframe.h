#pragma once

namespace Engine::Animation {

// One key of an AnimationCurve. Tangents are slopes (value per second); an infinite
// tangent holds the key's value until the next key (a step).
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    bool operator==(const Keyframe&) const = default;
};

}  // namespace Engine::Animation
