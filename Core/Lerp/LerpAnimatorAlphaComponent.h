#pragma once

#include <memory>
#include <vector>

#include "Core/Lerp/ILerpAnimatorAlpha.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Canvas.h"

namespace Core::Lerp {

// Fades a projectile: the group opacity of its UI part and the colour alpha of its sprites.
class LerpAnimatorAlphaComponent final : public Engine::Scene::Component, public ILerpAnimatorAlpha {
public:
    void SetAlpha(float value) override;
    // Sorting order of every sprite.
    void SetOrder(int order);
    // Fills the group from this object when empty and collects every sprite below it.
    void Validate();

    // Weak: they usually sit on this object or below it, which owns this component.
    std::weak_ptr<Engine::UI::CanvasGroup> Group;
    std::vector<std::weak_ptr<Engine::Render::SpriteRenderer>> SpriteDrawers;
    bool AutoValidate = true;
};

}  // namespace Core::Lerp
