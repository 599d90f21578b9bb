/*
 * Holds a placement that stays the same for the whole animation. World and local values are stored
 * separately, because a snapshot of a parented node can differ between the two.
 */
#pragma once

#include <memory>

#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Core::Lerp {

// A fixed point.
class AnimationTargetPoint final : public IAnimationTarget {
public:
    // One value per property, used for both local and world reads.
    AnimationTargetPoint(Engine::Scene::Vec3 position, Engine::Scene::Vec3 eulerAngle,
                         Engine::Scene::Vec3 scale);
    explicit AnimationTargetPoint(Engine::Scene::Vec3 position);
    // A snapshot of the node's placement.
    explicit AnimationTargetPoint(const Engine::Scene::Transform& node);

    // The stored z is dropped, as the interface hands out 2D positions.
    Engine::Scene::Vec2 LocalPosition() const override { return {_localPosition.x, _localPosition.y}; }
    Engine::Scene::Vec2 Position() const override { return {_position.x, _position.y}; }
    Engine::Scene::Vec3 LocalEulerAngles() const override { return _localEulerAngle; }
    Engine::Scene::Vec3 EulerAngles() const override { return _eulerAngle; }
    Engine::Scene::Vec3 LocalScale() const override { return _localScale; }

private:
    Engine::Scene::Vec3 _position;
    Engine::Scene::Vec3 _localPosition;
    Engine::Scene::Vec3 _eulerAngle;
    Engine::Scene::Vec3 _localEulerAngle;
    // Scale has just a local form, matching the interface.
    Engine::Scene::Vec3 _localScale;
};

}  // namespace Core::Lerp
