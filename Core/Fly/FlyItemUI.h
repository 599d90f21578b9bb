#pragma once

#include <memory>

#include "Core/Fly/IFlyItem.h"
#include "Core/Lerp/LerpAnimatorAlphaComponent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Core::Fly {

// A projectile's part in its flight: fades in from 0, takes its draw order and aims its
// visible part, not its root, at the target.
class FlyItemUI final : public Engine::Scene::Component, public IFlyItem {
public:
    void OnFlyStart() override;
    void SetOrder(int order) override;
    // This object's world position minus the visible part's.
    Engine::Scene::Vec2 GetVisualCenter() const override;

    void SetView(const std::shared_ptr<Engine::Scene::Transform>& view) { _view = view; }
    void SetAlpha(const std::shared_ptr<Core::Lerp::LerpAnimatorAlphaComponent>& alpha) {
        _lerpAnimatorAlpha = alpha;
    }

private:
    std::weak_ptr<Engine::Scene::Transform> _view;
    // Weak: usually on this same object, which owns this component.
    std::weak_ptr<Core::Lerp::LerpAnimatorAlphaComponent> _lerpAnimatorAlpha;
};

}  // namespace Core::Fly
