#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include "Engine/Runtime/Time.h"

namespace Engine::Tween {

// Critically damped smoothing toward a moving target: call once per frame with the same
// velocity variable, which carries the motion between calls. smoothTime is roughly the
// time to reach the target; maxSpeed caps the speed. A zero or negative deltaTime leaves
// the value and the velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(),
                 float deltaTime = Engine::Runtime::Time::DeltaTime());

// The same for vector types with +, -, * by a scalar, Length() and Dot (Vec2, Vec3).
template <class V>
requires requires(V a, V b, float s) {
    { a - b } -> std::convertible_to<V>;
    { a + b } -> std::convertible_to<V>;
    { a* s } -> std::convertible_to<V>;
    { a.Length() } -> std::convertible_to<float>;
    { V::Dot(a, b) } -> std::convertible_to<float>;
}
V SmoothDamp(V current, V target, V& velocity, float smoothTime,
             float maxSpeed = std::numeric_limits<float>::infinity(),
             float deltaTime = Engine::Runtime::Time::DeltaTime()) {
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float length = change.Length();
    if (length > maxChange && length > 0.f) change = change * (maxChange / length);
    target = current - change;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never pass the target: land on it and stop.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.f) {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

}  // namespace Engine::Tween
