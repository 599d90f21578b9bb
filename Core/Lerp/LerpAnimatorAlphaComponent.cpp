/*
 * Passes one alpha value or sorting order on to a UI group and a list of sprites. All references
 * are weak and locked on use, so parts destroyed in the meantime are skipped.
 */
#include "Core/Lerp/LerpAnimatorAlphaComponent.h"

#include "Engine/Scene/GameObject.h"

namespace Core::Lerp {

void LerpAnimatorAlphaComponent::SetAlpha(float value) {
    if (auto group = Group.lock()) group->SetAlpha(value);
    for (const auto& weak : SpriteDrawers) {
        auto sprite = weak.lock();
        if (!sprite) continue;
        // The colour is read first so that only its alpha changes.
        auto color = sprite->GetColor();
        color.a = value;
        sprite->SetColor(color);
    }
}

void LerpAnimatorAlphaComponent::SetOrder(int order) {
    for (const auto& weak : SpriteDrawers)
        if (auto sprite = weak.lock()) sprite->SetSortingOrder(order);
}

void LerpAnimatorAlphaComponent::Validate() {
    if (!AutoValidate) return;
    // A group that is still alive is kept. The sprite list is rebuilt from scratch, so repeated
    // calls add no duplicates.
    if (Group.expired()) Group = GetComponent<Engine::UI::CanvasGroup>();
    SpriteDrawers.clear();
    for (const auto& sprite : GetGameObject()->GetComponentsInChildren<Engine::Render::SpriteRenderer>(true))
        SpriteDrawers.push_back(sprite);
}

}  // namespace Core::Lerp
