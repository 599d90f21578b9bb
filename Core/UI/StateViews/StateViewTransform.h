#pragma once

#include <memory>

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

class StateViewTransformData : public StateViewData {
public:
    Engine::Scene::Vec3 LocalPosition{0.f, 0.f, 0.f};
    Engine::Scene::Vec3 LocalRotation{0.f, 0.f, 0.f};  // Euler angles, degrees
    Engine::Scene::Vec3 LocalScale{1.f, 1.f, 1.f};
    // The transform a designer poses; Bake stores its pose into this entry.
    std::weak_ptr<Engine::Scene::Transform> Target;

    void Bake();
};

// Sets local position, local Euler angles and local scale, in that order.
class StateViewTransform final : public StateView<Engine::Scene::Transform, StateViewTransformData> {
protected:
    void Apply(Engine::Scene::Transform& target, const StateViewTransformData& data) override;
};

}  // namespace Core::UI
