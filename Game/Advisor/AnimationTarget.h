#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Game::Advisor {

// Something a pointer or a flight aims at; Position is its current world position.
class IAnimationTarget {
public:
    virtual ~IAnimationTarget() = default;
    virtual Engine::Scene::Vec3 Position() const = 0;
};

// A fixed point.
class AnimationTargetPoint final : public IAnimationTarget {
public:
    explicit AnimationTargetPoint(Engine::Scene::Vec3 position) : _position(position) {}
    Engine::Scene::Vec3 Position() const override { return _position; }

private:
    Engine::Scene::Vec3 _position;
};

// A transform, read live or taken at creation. Weak: a target does not keep a view alive; a
// destroyed transform leaves the last position read.
class AnimationTargetTransform final : public IAnimationTarget {
public:
    AnimationTargetTransform(const std::shared_ptr<Engine::Scene::Transform>& transform, bool live)
        : _transform(transform),
          _live(live),
          _position(transform ? transform->Position() : Engine::Scene::Vec3{}) {}
    Engine::Scene::Vec3 Position() const override {
        if (!_live) return _position;
        auto transform = _transform.lock();
        if (transform && Engine::Scene::IsAlive(transform->GetGameObject()))
            _position = transform->Position();
        return _position;
    }

private:
    std::weak_ptr<Engine::Scene::Transform> _transform;
    bool _live;
    mutable Engine::Scene::Vec3 _position;
};

// A position function asked at every read.
class AnimationTargetFunc final : public IAnimationTarget {
public:
    explicit AnimationTargetFunc(std::function<Engine::Scene::Vec3()> position)
        : _position(std::move(position)) {}
    Engine::Scene::Vec3 Position() const override { return _position ? _position() : Engine::Scene::Vec3{}; }

private:
    std::function<Engine::Scene::Vec3()> _position;
};

}  // namespace Game::Advisor
