#pragma once

#include "Engine/Scene/Math.h"

namespace Core::Lerp {

// A point an animation starts from or flies to. Positions have no z: consumers use z = 0.
// Implementations may move while an animation runs; animators read them on every step.
class IAnimationTarget {
public:
    virtual ~IAnimationTarget() = default;

    virtual Engine::Scene::Vec2 LocalPosition() const = 0;
    virtual Engine::Scene::Vec2 Position() const = 0;
    virtual Engine::Scene::Vec3 LocalEulerAngles() const = 0;
    virtual Engine::Scene::Vec3 EulerAngles() const = 0;
    virtual Engine::Scene::Vec3 LocalScale() const = 0;
};

}  // namespace Core::Lerp
