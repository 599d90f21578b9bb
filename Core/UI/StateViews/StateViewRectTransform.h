#pragma once

#include <memory>

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::UI {

class StateViewRectTransformData : public StateViewData {
public:
    Engine::Scene::Vec2 SizeDelta{0.f, 0.f};
    Engine::Scene::Vec2 AnchoredPosition{0.f, 0.f};
    Engine::Scene::Vec3 LocalRotation{0.f, 0.f, 0.f};  // Euler angles, degrees
    Engine::Scene::Vec3 LocalScale{1.f, 1.f, 1.f};
    // The rect a designer poses; Bake stores its pose into this entry.
    std::weak_ptr<Engine::Scene::RectTransform> Target;

    void Bake();
};

// Sets size delta, anchored position, local Euler angles and local scale, in that order.
class StateViewRectTransform final
    : public StateView<Engine::Scene::RectTransform, StateViewRectTransformData> {
protected:
    void Apply(Engine::Scene::RectTransform& target, const StateViewRectTransformData& data) override;
};

}  // namespace Core::UI
