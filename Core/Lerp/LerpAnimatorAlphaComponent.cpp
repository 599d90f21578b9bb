#include "Core/Lerp/LerpAnimatorAlphaComponent.h"

#include "Engine/Scene/GameObject.h"

namespace Core::Lerp {

void LerpAnimatorAlphaComponent::SetAlpha(float value) {
    if (Group) Group->SetAlpha(value);
    for (const auto& sprite : SpriteDrawers) {
        if (!sprite) continue;
        auto color = sprite->GetColor();
        color.a = value;
        sprite->SetColor(color);
    }
}

void LerpAnimatorAlphaComponent::SetOrder(int order) {
    for (const auto& sprite : SpriteDrawers)
        if (sprite) sprite->SetSortingOrder(order);
}

void LerpAnimatorAlphaComponent::Validate() {
    if (!AutoValidate) return;
    if (!Group) Group = GetComponent<Engine::UI::CanvasGroup>();
    SpriteDrawers = GetGameObject()->GetComponentsInChildren<Engine::Render::SpriteRenderer>(true);
}

}  // namespace Core::Lerp
