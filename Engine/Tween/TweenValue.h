#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

#include "Engine/Scene/Math.h"

namespace Engine::Tween {

// How a tweened value type is interpolated. The default needs `a + (b - a) * t`;
// integers round to the nearest value. Specialise for other types.
template <class T>
struct TweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
};

template <std::integral T>
struct TweenValue<T> {
    static T Lerp(const T& from, const T& to, float t) {
        double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
        return static_cast<T>(std::llround(value));
    }
};

template <>
struct TweenValue<double> {
    static double Lerp(const double& from, const double& to, float t) { return from + (to - from) * t; }
};

// Rotations take the shortest arc.
template <>
struct TweenValue<Engine::Scene::Quaternion> {
    static Engine::Scene::Quaternion Lerp(const Engine::Scene::Quaternion& from,
                                          const Engine::Scene::Quaternion& to, float t) {
        return Engine::Scene::Quaternion::Slerp(from, to, t);
    }
};

}  // namespace Engine::Tween
