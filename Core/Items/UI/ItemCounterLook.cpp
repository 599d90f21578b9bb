/*
 * Turns the animator's flags into the counter's alpha, tap blocking and scale. It only reads the
 * flags, so whoever sets them decides the look.
 */
#include "Core/Items/UI/ItemCounterLook.h"

#include "Core/Items/UI/ItemWidget.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"

namespace Core::Items::UI {

void ItemCounterLook::Present() {
    auto animator = _animator.lock();
    // Before SetAnimator, or once the animator is gone, the object keeps its last look.
    if (!animator) return;
    const bool active = animator->GetBool(ItemWidget::IS_ACTIVE);
    // Inactive wins over Full. Active, not full and highlighted gives alpha 0.6 and scale 1.1.
    const float alpha = !active ? 0.f : animator->GetBool(ItemWidget::IS_FULL) ? 1.f : DimAlpha;
    const float scale = animator->GetBool(ItemWidget::HIGHLIGHT) ? HighlightScale : 1.f;
    if (auto group = GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(active);
    }
    GetTransform()->SetLocalScale({scale, scale, 1.f});
}

}  // namespace Core::Items::UI
