#pragma once

#include <memory>

#include "Core/Lerp/IAnimationTarget.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Core::Lerp {

// A scene node as a target: followed live with realPosition while the node exists, else
// the snapshot taken at construction (all zero for a missing node).
class AnimationTargetTransform final : public IAnimationTarget {
public:
    AnimationTargetTransform(std::shared_ptr<Engine::Scene::Transform> node, bool realPosition);

    Engine::Scene::Vec2 LocalPosition() const override;
    Engine::Scene::Vec2 Position() const override;
    Engine::Scene::Vec3 LocalEulerAngles() const override;
    Engine::Scene::Vec3 EulerAngles() const override;
    Engine::Scene::Vec3 LocalScale() const override;

    const std::shared_ptr<Engine::Scene::Transform>& Node() const { return _transform; }

private:
    bool Live() const;

    std::shared_ptr<Engine::Scene::Transform> _transform;
    bool _realPosition;
    Engine::Scene::Vec3 _position;
    Engine::Scene::Vec3 _localPosition;
    Engine::Scene::Vec3 _eulerAngle;
    Engine::Scene::Vec3 _localEulerAngle;
    Engine::Scene::Vec3 _localScale;
};

}  // namespace Core::Lerp
