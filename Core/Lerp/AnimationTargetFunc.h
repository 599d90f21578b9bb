/*
 * Wraps a callable as an animation target, so the point can follow whatever the callable computes
 * at the moment of each read.
 */
#pragma once

#include <functional>
#include <utility>

#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/Math.h"

namespace Core::Lerp {

// A computed point, evaluated at every read; no rotation, unit scale.
class AnimationTargetFunc final : public IAnimationTarget {
public:
    // An empty function is accepted here, but the first position read then throws
    // std::bad_function_call.
    explicit AnimationTargetFunc(std::function<Engine::Scene::Vec3()> position)
        : _position(std::move(position)) {}

    // The callable's result serves as both local and world position.
    Engine::Scene::Vec2 LocalPosition() const override { return Position(); }
    Engine::Scene::Vec2 Position() const override {
        Engine::Scene::Vec3 p = _position();
        return {p.x, p.y};
    }
    Engine::Scene::Vec3 LocalEulerAngles() const override { return {}; }
    Engine::Scene::Vec3 EulerAngles() const override { return {}; }
    Engine::Scene::Vec3 LocalScale() const override { return Engine::Scene::Vec3::One(); }

private:
    std::function<Engine::Scene::Vec3()> _position;
};

}  // namespace Core::Lerp
